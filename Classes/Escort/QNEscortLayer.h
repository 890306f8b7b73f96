#pragma once

#include "Escort/QNEscortSceneCCB.h"
#include "UI/QNSceneLayer.h"

namespace qan {

/// The goddess escort's screen, which hosts its map; the map's home button closes it.
class QNEscortLayer : public QNSceneLayer, private QNEscortSceneCCBListener {
public:
    static const QNScreenFrame kFrame;

    QNEscortLayer() : QNSceneLayer(kFrame) {}

    bool init() override;
    QNEscortSceneCCB* map() const { return m_map; }

private:
    void onGoBackNotify() override;

    RefPtr<QNEscortSceneCCB> m_map;
};

}  // namespace qan
