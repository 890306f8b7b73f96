#pragma once

#include "UI/QNSceneLayer.h"

namespace qan {

class QNUpgradeCCB;

/// The level-up screen: a page in a framed navigation controller that holds the feeding panel, with the coins and
/// diamonds that feeding spends.
class QNPetUpgrade : public QNSceneLayer {
public:
    bool init() override;
    const QNScreenFrame& frame() const override;
    void popInRootLayerNotify() override;

    QNUpgradeCCB* panel() const { return m_panel.get(); }

private:
    static const QNScreenFrame kFrame;
    RefPtr<QNUpgradeCCB> m_panel;
};

}  // namespace qan
