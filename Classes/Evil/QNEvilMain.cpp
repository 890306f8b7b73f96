/*
 * Runs the raid's hub: it shows the player's feats and rank and opens the raid's other screens.
 * The boss list and the feats awards are asked for first and open only when a reply has come; the
 * other ways open at once. The new-boss flag lives in the player's data, and the badge and glow
 * are set from it on each entry.
 */
#include "Evil/QNEvilMain.h"

#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Evil/QNEvilAward.h"
#include "Evil/QNEvilExplain.h"
#include "Evil/QNEvilFeatRank.h"
#include "Evil/QNEvilList.h"
#include "Localize/Text.h"
#include "PBDemonor.pb.h"
#include "PBPlayer.pb.h"
#include "Shop/ShopScreens.h"
#include "UI/Popup.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "actions/Actions.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kBadgeInset = 20;
constexpr float kBadgeFontSize = 20;

}  // namespace

void QNEvilMain::bindLayout(LayoutBinder& layout) {
    layout.require("m_feats", m_feats);
    layout.require("m_rank", m_rank);
    layout.require("m_evilbutton", m_evilButton);
    layout.onTap("onEvilListClick", [this] { requestEvilList(); });
    layout.onTap("onFeatPrizeClick", [this] { requestEvilAward(); });
    layout.onTap("onMedalClick", [] { openScreen<QNScreenId::Shop>(QNShopEntry{kMedalShop}); });
    layout.onTap("onSummonClick", [] { openScreen(QNScreenId::PetSummon); });
    layout.onTap("onRankClick", [this] { showRank(); });
    layout.onTap("onExplainClick", [] { showPopup(create<QNEvilExplain>(), PopIn::No); });
    // The raid fights with the team of the formation screen.
    layout.onTap("onSetTeamClick", [] { openScreen(QNScreenId::Team); });
    layout.onTap("onCloseClick", [this] {
        // The opener is told before the pop-up closes, while the hub and its callback are surely
        // still there.
        if (m_onClose) m_onClose();
        closePopup();
    });
}

void QNEvilMain::onEnter() {
    QNLayer::onEnter();
    updateInfo();
    evilBtnShowTip(playerData().getNewEvil());
    // The glow goes in at order 1 at the button's position, so order 2 keeps the button above it.
    if (!std::exchange(m_raised, true)) m_evilButton->setZOrder(2);
    observeSlices(*this, {QNSlice::Purses, QNSlice::Hero}, [this] { updateInfo(); });
}

void QNEvilMain::updateInfo() {
    m_rank->setText(raidRankText(playerData().snapshot().demonorrank()));
    m_feats->setText(std::to_string(playerData().snapshot().feats()));
}

// Hiding removes the badge but only hides the glow, which is built once. Showing twice is
// harmless, since the tag finds a badge already there.
void QNEvilMain::evilBtnShowTip(bool show) {
    if (!show) {
        m_evilButton->removeChildByTag(kBadgeTag);
        if (m_glow) m_glow->setVisible(false);
        return;
    }
    if (!m_evilButton->childByTag(kBadgeTag)) {
        Node* badge = m_evilButton->addChild(create<Sprite>("ui_circle_bg_small.png"), 1, kBadgeTag);
        if (badge) {
            // On a button of 100 by 60 the badge stands at 80, 40, just inside the upper corner.
            badge->setPosition(m_evilButton->size().at({1, 1}) - Vec2(kBadgeInset, kBadgeInset));
            Node* label = badge->addChild(create<TextLabel>("N", kBadgeFontSize), 1, kBadgeTag);
            label->setPosition(badge->size().center());
        }
    }
    if (!m_glow) {
        m_glow = addChild(create<Sprite>("effect/lingjiangguang.png"), 1);
        m_glow->setPosition(m_evilButton->position());
        m_glow->setScale(0.6f);
        const ActionPtr pulse = act::sequence(act::scaleTo(0.4f, 0.7f), act::scaleTo(0.4f, 0.6f));
        // The pulse takes 0.4 + 0.4 seconds, as long as the full turn, and ends at the scale it
        // began with, so the loop repeats without a jump.
        m_glow->runAction(act::forever(act::together(pulse, act::rotateBy(0.8f, 360))));
    }
    m_glow->setVisible(true);
}

void QNEvilMain::requestEvilList() {
    request(kDemonorList, [this](const MsgDemonorListResponse* list) {
        // Without a reply the badge stays, for the new boss has not been seen.
        if (!list) return;
        // The flag must be cleared as well as the badge, or the next entry would show the badge
        // again.
        playerData().setNewEvil(false);
        evilBtnShowTip(false);
        showPopup(create<QNEvilList>(), PopIn::No);
    });
}

void QNEvilMain::requestEvilAward() {
    request(kDemonorFeatsAwardState, [](const MsgDemonorFeatsAwardStateResponse* states) {
        if (states) showPopup(create<QNEvilAward>(*states), PopIn::No);
    });
}

void QNEvilMain::showRank() {
    auto* board = create<QNEvilRankLayer>(QNEvilFeatRank::Mode::Feats);
    showPopup(board, PopIn::No);
}

}  // namespace qan
