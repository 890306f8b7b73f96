/*
 * Fills the mission pop-up and carries out its one button, whose meaning depends on the mission's
 * state. An unfinished mission leads through an optional guide to the level in m_destination; a
 * finished one is sent to the server, and the answer leads to the completion banner or back to a
 * usable pop-up. After the banner, either the guide of the next main mission starts or
 * kUIMissionFinished tells the list to refresh. setData must come first, as it sets the mission id
 * and the texts.
 */
#include "Mission/QNMissionDetailCCB.h"

#include <fmt/format.h>

#include <algorithm>

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Data/QNResults.h"
#include "Data/Thing.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "PBMission.pb.h"
#include "QNFeatureHooks.h"
#include "Resources/Icons.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Toasts.h"
#include "core/Log.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

// The guide id of a mission that has no guide.
constexpr int kNoGuide = -1;
constexpr Color kDoneColor{46, 125, 30};
constexpr Color kDoingColor{184, 92, 10};
constexpr Size kPrizeSlot{44, 44};
constexpr float kPrizeGap = 10;

}  // namespace

void QNMissionDetailCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_name", m_name);
    layout.require("m_desc", m_desc);
    layout.require("m_authorName", m_authorName);
    layout.require("m_authorIcon", m_authorIcon);
    layout.require("m_condition1", m_condition1);
    layout.require("m_conditionState1", m_conditionState1);
    layout.require("m_money", m_money);
    layout.require("m_exp", m_exp);
    layout.require("m_prizes", m_prizes);
    layout.require("m_goto", m_goto);
    layout.require("m_btnGoto", m_btnGoto);
    layout.require("m_close", m_close);
    layout.onTap("onGotoClick", [this] { onGotoClick(); });
    layout.onTap("onCloseClick", [this] { closePopup(); });
}

// The button may still be off from a tap that started a guide.
void QNMissionDetailCCB::onEnter() {
    QNLayer::onEnter();
    m_btnGoto->setEnabled(true);
}

// Runs again for each mission selected, so the icon, condition and prizes of the last one are
// cleared first.
void QNMissionDetailCCB::setData(const MissionData& mission) {
    m_missionId = mission.id();
    m_name->setText(mission.title());
    m_desc->setText(mission.desc());
    m_authorName->setText(mission.sender());
    m_authorIcon->removeAllChildren();
    addIcon(*m_authorIcon, getUnitIcon(mission.sendericon()), m_authorIcon->size().width);

    m_condition1->setText("");
    m_conditionState1->setText("");
    // Of several conditions, the first alone is shown.
    if (!mission.conditions().empty()) showCondition(mission.conditions(0));
    showBonus(mission);

    const bool finished = mission.state() == kMissionStateFinished;
    m_goto->setText(text(finished ? "Mission.SGet" : "Mission.SGoto"));
    m_btnGoto->setEnabled(true);
    // A finished mission cannot be closed, just handed in, until handInFailed brings the button
    // back.
    m_close->setVisible(!finished);
}

void QNMissionDetailCCB::showCondition(const MissionConditionData& condition) {
    const TargetData& target = condition.targetdata();
    m_condition1->setText(fmt::format("{} {}/{} ", target.title(), target.currcount(), target.needcount()));
    m_conditionState1->setText(text(condition.finished() ? "Mission.Done" : "Mission.Doing"));
    m_conditionState1->setColor(condition.finished() ? kDoneColor : kDoingColor);

    const ConductData& conduct = condition.conduct();
    if (conduct.type() != CONDUCT_INSTANCE) return;
    // A parameter of 1 or more packs the level and instance; anything lower falls back on the
    // normal instance entered last.
    m_destination = conduct.param() >= 1 ? QNInstNumber::unpack(conduct.param())
                                         : dataManager().levels().getLastEnterInst(QNLevelKind::Normal);
}

void QNMissionDetailCCB::showBonus(const MissionData& mission) {
    m_money->setText("0");
    m_exp->setText("0");
    for (const MissionBonusData& bonus : mission.bonus()) {
        if (bonus.type() == MISSION_BONUS_EXP) m_exp->setText(std::to_string(bonus.amount()));
        if (bonus.type() == MISSION_BONUS_MONEY) m_money->setText(std::to_string(bonus.amount()));
    }
    // The rest follows the experience on the same line, each a slot that tells what it is when tapped.
    m_prizes->removeAllChildren();
    // Needs the final experience text, whose width decides where the slots begin. With the label
    // at 100 and 50 wide, they stand at 160, 214 and so on.
    float x = m_exp->position().x + m_exp->size().width + kPrizeGap;
    for (const Thing& thing : thingsOf(mission.prizes())) {
        auto* slot = m_prizes->addChild(create<QNThingSlot>(QNSlotLook{.size = kPrizeSlot}));
        slot->setThing(thing);
        slot->setPosition({x, -kPrizeSlot.height / 2});
        x += kPrizeSlot.width + kPrizeGap;
    }
}

void QNMissionDetailCCB::onGotoClick() {
    if (!m_missionId) return;
    // Looked up again by id, because the state may have changed since setData and decides what the
    // tap does.
    const std::optional<MissionData> mission = playerData().mission(*m_missionId);
    // A new login may have taken it away since the list was filled.
    if (!mission) return NotificationCenter::sharedInstance().post(kUIMissionFinished);

    // Stays off while a request or guide is under way, so that a second tap cannot hand the
    // mission in twice.
    m_btnGoto->setEnabled(false);
    mission->state() == kMissionStateFinished ? handIn(mission->id()) : setOut(*mission);
}

// Shows the mission's guide before the trip, if it has one, and marks it as shown.
void QNMissionDetailCCB::setOut(const MissionData& mission) {
    const int guideId = mission.guideafterid();
    if (guideId == kNoGuide) return gotoLevel();

    playerData().markMissionGuideShown(mission.id(), QNMissionGuide::After);
    guideManager().showGuide(guideId);
    // The guide may not have started; then no completion would come, and the trip begins at once.
    if (!guideManager().isRunning()) return gotoLevel();
    // Captures nothing of this pop-up, which may be gone when the guide ends.
    guideManager().setCompletionCallback([] { sceneManager().gotoMissionLevelScene(); });
}

void QNMissionDetailCCB::gotoLevel() {
    // Also covers the failure below, where the pop-up stays open and can be tapped again.
    m_btnGoto->setEnabled(true);
    const int levelIndex = dataManager().getNormalLevelIdx(m_destination.levelId);
    if (levelIndex < 0) return showPopInfo(text("Mission.NoStage"));

    closePopup();
    if (QNSceneLayer* screen = sceneManager().gotoLevelScene()) {
        // Instance ids count from 1 and indexes from 0: id 3 gives 2, and an id of 0 still gives
        // the first.
        const int instIndex = std::max(m_destination.instId, 1) - 1;
        featureHooks().pointAtInstance(*screen, levelIndex, instIndex, text("Mission.CurrentInst"));
    }
}

void QNMissionDetailCCB::handIn(int missionId) {
    MissionFinishRequest message;
    message.set_missionid(missionId);
    // A refusal arrives as a null answer and a lost request through onDropped; both end in
    // handInFailed.
    request<QNAck>(kMissionFinish, message, [this](const QNAck* done) { missionFinishCallBack(done); },
                   {.onDropped = [this] { handInFailed(); }});
}

void QNMissionDetailCCB::missionFinishCallBack(const QNAck* done) {
    done ? playCompletion() : handInFailed();
}

// The server may refuse again, so the player must also be able to leave.
void QNMissionDetailCCB::handInFailed() {
    m_btnGoto->setEnabled(true);
    m_close->setVisible(true);
}

// The banner goes first, and a level-up that it brings follows it before the list moves on.
void QNMissionDetailCCB::playCompletion() {
    m_btnGoto->setEnabled(true);
    playEffect({.layout = "ccbi/task_complete.ccbi", .queued = true}, [this] { finishAniCallBack(); });
    NotificationCenter::sharedInstance().post(kLevelUpUINotify);
}

// With a guide started, the pop-up is closed already and the list needs no refresh.
void QNMissionDetailCCB::finishAniCallBack() {
    if (!showMissionGuide()) NotificationCenter::sharedInstance().post(kUIMissionFinished);
}

// Looks at the main mission as it stands after the hand-in, not at the one shown here.
bool QNMissionDetailCCB::showMissionGuide() {
    const MissionData* mission = playerData().getMainMission();
    if (!mission || mission->guidebeforeid() == kNoGuide) return false;
    // Closing and the guide may change the missions: keep what is needed of this one.
    const int missionId = mission->id();
    const int guide = mission->guidebeforeid();

    closePopup();
    log::info("Main mission: before {}", guide);
    guideManager().showGuide(guide);
    playerData().markMissionGuideShown(missionId, QNMissionGuide::Before);
    return true;
}

}  // namespace qan
