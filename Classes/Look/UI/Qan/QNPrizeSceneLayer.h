#pragma once

#include "UI/QNSceneLayer.h"
#include "UI/Qan/QNPrizeList.h"

namespace qan {

/// A screen that shows a line for each reward that the server pushes while it is on stage.
class QNPrizeSceneLayer : public QNSceneLayer {
public:
    using QNSceneLayer::QNSceneLayer;
    QNPrizeList* prizeList() const { return m_prizeList.get(); }

    bool init() override;
    void onEnter() override;

protected:
    RefPtr<QNPrizeList> m_prizeList;
    /// Clear it before the screen enters the stage, to show only the lines that the screen adds itself.
    bool m_observeDataChange = true;

private:
    void syncDataPushNotify(const protocol::PBSyncChange& push);
};

}  // namespace qan
