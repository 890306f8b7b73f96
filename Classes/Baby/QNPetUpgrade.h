#pragma once

#include "Baby/QNUpgradeCCB.h"
#include "UI/QNPanelLayer.h"

namespace qan {

/// The level-up screen: a page in a framed navigation controller that holds the feeding panel, with the coins and
/// diamonds that feeding spends.
class QNPetUpgrade : public QNPanelLayer<QNUpgradeCCB> {
public:
    QNPetUpgrade() : QNPanelLayer("ccbi/pet_upgrade.ccbi", kFrame, QNPanelPlace::LeftOfTheMiddle) {}

    QNUpgradeCCB* panel() const { return &QNPanelLayer::panel(); }

private:
    static const QNScreenFrame kFrame;
};

}  // namespace qan
