#pragma once

#include "Fate/QNFateHuntCCB.h"
#include "UI/Qan/QNPrizeSceneLayer.h"

namespace qan {

/// The fate hunting screen, pushed over the town from the menu: the hunting table over its painted night, with the
/// coins, diamonds and fragments in the coin bar, and a close button.
///
///     openScreen(QNScreenId::FateHunt);
class QNFateHuntSlot : public QNPrizeSceneLayer {
public:
    QNFateHuntSlot() : QNPrizeSceneLayer(kFrame) {}
    bool init() override;

    QNFateHuntCCB& table() const { return *m_panel; }

private:
    static const QNScreenFrame kFrame;
    RefPtr<QNFateHuntCCB> m_panel;
};

}  // namespace qan
