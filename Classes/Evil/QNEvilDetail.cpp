#include "Evil/QNEvilDetail.h"

#include <algorithm>

#include "Battle/BattleScreens.h"
#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Evil/QNEvilBuyTime.h"
#include "Evil/QNEvilResult.h"
#include "Localize/Text.h"
#include "Localize/TimeText.h"
#include "ModelPet.pb.h"
#include "Net/Request.h"
#include "PBPlayer.pb.h"
#include "Pets/QNPetCard.h"
#include "Resources/Layouts.h"
#include "ScreenArguments.h"
#include "UI/Dialogs.h"
#include "UI/Popup.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "actions/Actions.h"
#include "core/Clock.h"
#include "scene/ProgressBar.h"
#include "text/Label.h"

namespace qan {
namespace {

using namespace protocol;

/// The card on which every boss is shown, in the boss's own name, figure, element, quality and stars.
constexpr int kBossCard = 1200;
constexpr int kBossCardQuality = 1;
constexpr float kCardScale = 0.57f;
constexpr const char* kBattleBackground = "map/battle1.jpg";

int64_t now() {
    return Clock::sharedInstance().unixSeconds();
}

/// An empty bar for a maximum of 0, and for hit points below 0.
float percentOf(int64_t value, int64_t most) {
    if (most <= 0) return 0;
    return std::clamp(static_cast<float>(value) / static_cast<float>(most) * 100, 0.0f, 100.0f);
}

}  // namespace

QNEvilDetail* QNEvilDetail::readCCBNode(int bossId) {
    auto* detail = qan::readCCBNode<QNEvilDetail>("ccbi/evil_ruqin2.ccbi");
    if (!detail) return nullptr;
    detail->setEvilData(bossId);
    return detail;
}

void QNEvilDetail::bindLayout(LayoutBinder& layout) {
    layout.require("m_aoliTime", m_aoliTime);
    layout.require("m_escapeTime", m_escapeTime);
    layout.require("m_hp", m_hp);
    layout.require("m_hpBar", m_hpBar);
    layout.require("m_aoliBar", m_aoliBar);
    layout.require("m_aoli", m_aoli);
    layout.require("m_aoliLeft", m_aoliLeft);
    layout.require("m_petNode", m_petNode);
    layout.onTap("onBuyAoli", [this] { requestBuyAoliInfo(); });
    layout.onTap("onNormalAttack", [this] { onNormalAttack(); });
    layout.onTap("onDoubleAttack", [this] { onDoubleAttack(); });
    layout.onTap("onCloseClick", [this] { onCloseClick(); });
}

void QNEvilDetail::onLayoutLoaded() {
    afterInit();
}

void QNEvilDetail::afterInit() {
    const model::PBPetInfo* card = staticData().selectPetInfo(kBossCard, kBossCardQuality);
    if (!card) return;
    m_card = m_petNode->addChild(QNPetCardCCB::readNode());
    if (!m_card) return;
    // It scales about its middle: its lower left goes to the holder's.
    m_card->setScale(kCardScale);
    m_card->setPosition(Vec2(m_card->size().width, m_card->size().height) * (kCardScale - 1) / 2);
}

void QNEvilDetail::onEnter() {
    QNLayer::onEnter();
    // Back from the team screen, or from another that covered the screen: what changed meanwhile is shown. While an
    // attack is under way, from its request until its battle covers the board, the hit points from before it stay,
    // though the model already has its damage.
    updateAoli();
    if (isFree()) showHp();
    scheduleUpdate();
    observeSlices(*this, {QNSlice::Purses}, [this] { dataChangePushNotify(); });
    observeSlices(*this, {QNSlice::Raid}, [this] {
        if (isFree()) showHp();
    });
}

const DemonorData* QNEvilDetail::boss() const {
    return dataManager().raid().boss(m_bossId);
}

void QNEvilDetail::setEvilData(int bossId) {
    m_bossId = bossId;
    if (!boss()) return;
    // A copy: marking the question as asked changes the model's list.
    const DemonorData shown = *boss();
    showHp();
    m_lastRemaining = shown.escapetime() - now();
    m_counting = true;
    m_shareArmed = shown.canshare() && shown.founderid() == playerData().snapshot().id();
    // The question is asked once for each boss.
    if (m_shareArmed) dataManager().raid().markShareAsked(m_bossId);
    setEscapeCDTime(m_lastRemaining);
    updateAoli();

    const model::PBPetInfo* card = staticData().selectPetInfo(kBossCard, kBossCardQuality);
    if (!m_card || !card) return;
    model::PBPetInfo look = *card;
    look.set_ccbid(shown.ccbid());
    look.set_name(shown.name());
    look.set_energy(shown.energy());
    if (QualityCfg_IsValid(shown.quality())) look.set_quality(static_cast<QualityCfg>(shown.quality()));
    m_card->showPetInfo(look, shown.star());
}

void QNEvilDetail::showHp() {
    const DemonorData* shown = boss();
    if (!shown) return;
    m_hp->setText(text("Evil.Hp", shown->hp(), shown->hpmax()));
    m_hpBar->setPercent(percentOf(shown->hp(), shown->hpmax()));
}

void QNEvilDetail::setEscapeCDTime(int64_t remaining) {
    if (remaining < 1) {
        m_escapeTime->setText(text("Evil.Escaped"));
        m_counting = false;
        return;
    }
    m_escapeTime->setText(convertTimeStr(remaining) + text("Evil.Escape"));
}

void QNEvilDetail::updateAoli() {
    const int aule = playerData().snapshot().aule();
    m_aoli->setText(text("Evil.Hp", aule, kMaxAuliNum));
    m_aoliBar->setPercent(percentOf(aule, kMaxAuliNum));
}

void QNEvilDetail::dataChangePushNotify() {
    updateAoli();
}

void QNEvilDetail::update(float /*elapsed*/) {
    if (m_counting) {
        const int64_t remaining = (boss() ? boss()->escapetime() : 0) - now();
        if (remaining < m_lastRemaining) {
            m_lastRemaining = remaining;
            setEscapeCDTime(remaining);
        }
    }
    const int64_t restore = playerData().getAoliRestoreTime();
    if (restore <= 0) return;
    const int64_t rest = restore - now();
    m_aoliLeft->setVisible(rest >= 1);
    m_aoliTime->setVisible(rest >= 1);
    if (rest >= 1) m_aoliTime->setText(convertTimeStr(rest));
}

void QNEvilDetail::requestBuyAoliInfo() {
    request(kDemonorAuleBuyInit, [this](const MsgDemonorAuleBuyInitResponse* terms) { buyAoliInfoResponse(terms); },
            {.overlay = Overlay::None});
}

void QNEvilDetail::buyAoliInfoResponse(const MsgDemonorAuleBuyInitResponse* terms) {
    if (!terms) return;
    if (terms->canbuytime() < 1) return showPopInfo(text("Evil.CantBuyAoli"));
    showPopup(QNEvilBuyTime::create(*terms), PopIn::No);
}

void QNEvilDetail::onNormalAttack() {
    m_attackType = ATK_DEMONOR_NORMAL;
    evilTeamConfig();
}

void QNEvilDetail::onDoubleAttack() {
    m_attackType = ATK_DEMONOR_DOUBLE;
    evilTeamConfig();
}

void QNEvilDetail::evilTeamConfig() {
    openScreen<QNScreenId::RaidTeam>(QNRaidTeam{.onBeginBattle = [self = WeakPtr<QNEvilDetail>(this)] {
        if (self) self->onBeginBattle();
    }});
}

void QNEvilDetail::onBeginBattle() {
    // The team screen covers the one that this board stands on until it has gone; the attack waits for that.
    finishOnStage([this] {
        requestEvilBattle(m_attackType);
        requestEvilAward();
    });
}

void QNEvilDetail::requestEvilBattle(int attackType) {
    if (!boss()) return;
    MsgDemonorBattleRequest attack;
    attack.set_id(m_bossId);
    attack.set_atktype(static_cast<ATK_DEMONOR_TYPE>(attackType));
    request(kDemonorBattle, attack, [this](const MsgDemonorBattleResponse* reply) { evilBattleResponse(reply); },
            {.onDropped = [this] { showHp(); }});
}

void QNEvilDetail::evilBattleResponse(const MsgDemonorBattleResponse* reply) {
    if (!reply) return showHp();
    m_battle = *reply;
    gotoBattle();
}

void QNEvilDetail::requestEvilAward() {
    request(kDemonorFeatsAwardState,
            [this](const MsgDemonorFeatsAwardStateResponse* states) { evilAwardResponse(states); });
}

void QNEvilDetail::evilAwardResponse(const MsgDemonorFeatsAwardStateResponse* states) {
    if (states) m_awards = std::make_shared<const MsgDemonorFeatsAwardStateResponse>(*states);
}

void QNEvilDetail::gotoBattle() {
    // A reply without a script is not replayed: its result is shown at once.
    if (m_battle->battle().empty()) {
        showHp();
        return boss() && boss()->hp() <= 0 ? battleSuccessNotify() : battleFailedNotify();
    }
    // The fade to the battle is this board's effect, which the battle ends as it covers the board: the damage is
    // then shown beneath it.
    const RefPtr<QNEffectRun> toBattle =
        playEffect({.node = this, .action = act::forever(act::delay(1))}, [this] { showHp(); });
    startBattle(*this, m_battle->battle(0),
                {.background = kBattleBackground,
                 .transit = BattleTransit::Fade,
                 .bossMusic = true,
                 .buff = m_attackType == ATK_DEMONOR_DOUBLE ? kDoubleBuff : -1.0f,
                 .onShown =
                     [this, toBattle] {
                         toBattle->stop();
                         pause();
                     },
                 .onEnd =
                     [this, toBattle](bool won) {
                         toBattle->stop();
                         won ? battleSuccessNotify() : battleFailedNotify();
                     }});
}

// The board was paused under the battle: it runs again, and its next frame goes on.
void QNEvilDetail::battleSuccessNotify() {
    resume();
    runAfter(0, [this] { handleBattleSuc(); });
}

void QNEvilDetail::battleFailedNotify() {
    resume();
    runAfter(0, [this] {
        showBattleResult();
        runAfter(0, [this] { shareEvil(); });
    });
}

/// A fallen boss has no board: it closes, and the list is told, before the result shows.
void QNEvilDetail::handleBattleSuc() {
    const auto self = RefPtr<QNEvilDetail>(this);
    close(true);
    showBattleResult();
}

void QNEvilDetail::showBattleResult() {
    if (!m_battle) return;
    showPopup(QNEvilResult::create(*m_battle, m_awards), PopIn::No);
}

void QNEvilDetail::shareEvil() {
    if (!std::exchange(m_shareArmed, false)) return;
    showConfirmDialog(
        text("Evil.ShareTip"), [id = m_bossId] { onShareEvilConfirm(id); }, [id = m_bossId] { onCancelShare(id); });
}

void QNEvilDetail::onShareEvilConfirm(int bossId) {
    answerShare(bossId, true);
}

void QNEvilDetail::onCancelShare(int bossId) {
    answerShare(bossId, false);
}

void QNEvilDetail::answerShare(int bossId, bool share) {
    MsgDemonorShareRequest message;
    message.set_id(bossId);
    message.set_share(share);
    sendNoResponse(kDemonorShare, message);
}

void QNEvilDetail::onCloseClick() {
    close(false);
}

void QNEvilDetail::close(bool changed) {
    if (m_onClose) std::exchange(m_onClose, nullptr)(changed);
    closePopup();
}

}  // namespace qan
