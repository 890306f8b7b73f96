/*
 * Shows the prizes of the player's current charge tier and offers either to claim them or to go
 * and charge. Entering the board and each change of the observed slices run updateUI, which reads
 * everything again from the player data and the pushed prize list. The button then acts on the
 * claimable state that updateUI stored, so it does what its title says.
 */
#include "Charge/QNChargeAdBoard.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/QNLists.h"
#include "Data/QNPlayerData.h"
#include "Data/QNSlices.h"
#include "Localize/Text.h"
#include "Net/NetEvents.h"
#include "PBTrade.pb.h"
#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/ThingDetail.h"
#include "layout/Timelines.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

struct TierLook {
    const char* timeline;
    const char* animation;
};

constexpr TierLook kTierLooks[] = {
    {"quixa", "ccbi/chargeAniQuixa.ccbi"},
    {"wesk", "ccbi/chargeAniWesk.ccbi"},
    {"tarsel", "ccbi/chargeAniTarsel.ccbi"},
    {"tarsel1", "ccbi/chargeAniTarsel.ccbi"},
};
/// The prizes of the last tier repeat those of the one before.
constexpr int kLastPrizeList = 2;

}  // namespace

void QNChargeAdBoard::bindLayout(LayoutBinder& layout) {
    layout.require("m_nodeAni", m_nodeAni);
    layout.require("m_btnGoTitle", m_btnGoTitle);
    layout.require("m_btnGo", m_btnGo);
    layout.require("m_prize", m_prizes);
    layout.onTap("onCloseClick", [this] { closePopup(); });
    layout.onTap("onGoClick", [this] { onGoClick(); });
}

void QNChargeAdBoard::onLayoutLoaded() {
    for (QNThingSlot* slot : m_prizes) {
        if (slot)
            slot->onTap([this, slot] {
                // The choice is shared by all slots of the board, and the tap also opens the
                // detail of whatever the slot holds at that moment.
                m_prizeChoice.choose(slot);
                showThingDetail(slot->thing());
            });
    }
}

void QNChargeAdBoard::onEnter() {
    QNLayer::onEnter();
    observeSlices(*this, {QNSlice::Charge, QNSlice::Hero}, [this] { updateUI(); });
    updateUI();
}

void QNChargeAdBoard::updateUI() {
    const int tier = playerData().getChargePrizeIdx();
    m_claimable = playerData().getChargePrizeState();
    // Updates can come often while the tier stays the same, and without the last check each would
    // restart the character's animation. A tier outside the table leaves the look as it was.
    if (tier >= 0 && tier < std::ssize(kTierLooks) && tier != m_shownTier) {
        m_shownTier = tier;
        runTimeline(this, kTierLooks[tier].timeline);
        m_nodeAni->removeAllChildren();
        m_nodeAni->addChild(readCCBNode(kTierLooks[tier].animation));
    }
    m_btnGoTitle->setText(text(m_claimable ? "Charge.GetPrize" : "Charge.Charge"));

    const PBChargePrizePush* tiers = dataManager().pushed().chargePrize.get();
    // Tiers 0, 1 and 2 read their own list, and tier 3 reads list 2 again.
    const PBChargePrizeData* prizes = tiers ? elementAt(tiers->prizedata(), std::min(tier, kLastPrizeList)) : nullptr;
    for (int index = 0; index < kSlots; ++index) {
        const PBPrizeData* prize = prizes ? elementAt(prizes->prizes(), index) : nullptr;
        // A tier with three prizes hides the last two slots and empties them, so nothing from an
        // earlier tier stays behind. Without pushed data every slot is hidden.
        m_prizes[index]->setVisible(prize != nullptr);
        m_prizes[index]->setThing(prize ? Thing::ofPrize(*prize) : Thing{});
    }
}

void QNChargeAdBoard::onGoClick() {
    if (!isFree()) return;
    if (!m_claimable) {
        closePopup();
        sceneManager().gotoChargeUI();
        return;
    }
    MsgChargePrizeRequest message;
    // The claim names the prize by its charge amount, not by the tier index used for the look.
    message.set_prizeamt(playerData().getChargePrizeAmt());
    // The new tiers end the wait, and so does the notice that the server sends with them.
    request(kChargePrizeGet, message, kChargePrizePushEvent);
}

}  // namespace qan
