/*
 * Plays tutorial guides from a queue, one step at a time. showNextGuide loads a guide, and
 * showNextGuideAction clears the previous step before starting the next, which may talk, point at
 * something, change the screen or wait. The guide moves on by timer, by the talk's callback, or
 * when the awaited tag or screen is reported. After the last step finishGuide turns back to the
 * queue.
 */
#include "Guide/QNGuideManager.h"

#include "Data/QNDataManager.h"
#include "Guide/GuideTip.h"
#include "Guide/TalkDialog.h"
#include "ModelGuide.pb.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Pausing.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNRootDialog.h"
#include "core/Log.h"

namespace qan {
namespace {

using namespace model;

constexpr int kNoGuide = -1;

bool isMeantForPlayer(const ModelGuideData& step) {
    return step.gender() == protocol::GENDER_ANY || step.gender() == playerData().snapshot().gender();
}

}  // namespace

QNGuideManager::QNGuideManager() = default;
QNGuideManager::~QNGuideManager() = default;

void QNGuideManager::showGuide(int guideId) {
    m_queue.push_back(guideId);
    showNextGuide();
}

// Returns true only when it has handed a guide to showGuide. When it declines, nothing is marked
// as shown, so a later call can still succeed.
bool QNGuideManager::checkAndShowMissionFinishGuide() {
    if (sceneManager().hasNewFunctions() || isRunning()) return false;
    const protocol::MissionData* mission = playerData().getMainMission();
    if (!mission || mission->state() != kMissionStateFinished || mission->guidedoneid() == kNoGuide) return false;

    playerData().setNeedPopMission(false);
    showGuide(mission->guidedoneid());
    playerData().markMissionGuideShown(mission->id(), QNMissionGuide::Done);
    return true;
}

void QNGuideManager::refUITriggered(int tag) {
    // m_awaitedTag rests at kNoTag, so without the first test an untagged node would match while
    // nothing is awaited.
    if (tag == kNoTag || tag != m_awaitedTag) return;
    // This also resets the awaited tag, so a second tap before the timer fires does not advance
    // the guide again.
    removeMask();
    delayShowNextGuideAction();
}

void QNGuideManager::screenEntered(QNGuideScreen screen) {
    if (screen == QNGuideScreen::None || screen != m_switchToUI) return;
    m_switchToUI = QNGuideScreen::None;
    delayShowNextGuideAction();
}

void QNGuideManager::unlockWait() {
    if (isRunning()) showNextGuideAction();
}

void QNGuideManager::showNextGuide() {
    // An unknown id is dropped and the next one tried: with 7 and 9 queued and no guide 7, guide 9
    // begins.
    while (!isRunning() && !m_queue.empty()) {
        const int id = m_queue.front();
        m_queue.pop_front();
        m_guide = staticData().selectGuideData(id);
        if (!m_guide) {
            log::warn("there is no guide {}", id);
            continue;
        }
        log::info("guide {} begins, with {} more queued", id, m_queue.size());
        m_nextStep = 0;
        delayShowNextGuideAction();
    }
}

void QNGuideManager::delayShowNextGuideAction(float delay) {
    // Held until clearStep, so the player cannot act in the gap between two steps.
    m_inputLock = lockInput();
    m_stepTimer = Scheduler::sharedInstance().after(delay, [this] { showNextGuideAction(); });
}

void QNGuideManager::showNextGuideAction() {
    clearStep();
    if (!isRunning()) return;
    if (m_nextStep >= m_guide->datas_size()) return finishGuide();

    log::info("showNextGuideAction {} count {}", m_nextStep, m_guide->datas_size());
    // A copy: a talk that is skipped runs the following steps at once, which may end the guide.
    const ModelGuideData step = m_guide->datas(m_nextStep++);
    // m_nextStep has already moved on, because a talk not meant for this player re-enters this
    // method at once and would otherwise meet the same step forever.
    if (step.hastalk()) showGuideTalk(step);
    if (step.hastip()) showGuideTip(step);
    if (step.hasgoto()) showGuideSwitchUI(step);
    // The wait time is in milliseconds, so 1500 becomes 1.5 seconds. Without waitautoend no timer
    // starts here, and unlockWait can move the guide on.
    if (step.haswait() && step.waitautoend()) delayShowNextGuideAction(static_cast<float>(step.waittime()) / 1000);
}

void QNGuideManager::finishGuide() {
    log::info("Guide Finished.");
    // Cleared first, since showNextGuide starts nothing while a guide is running.
    m_guide = nullptr;
    showNextGuide();
    if (isRunning()) return;
    if (const auto callback = std::exchange(m_onCompleted, nullptr)) callback();
}

// Whichever way a step ends, nothing of it may stay to block the screen.
void QNGuideManager::clearStep() {
    m_stepTimer.cancel();
    m_inputLock.reset();
    removeMask();
    if (m_talk && m_talk->parent()) m_talk->hide();
    m_talk = nullptr;
}

void QNGuideManager::removeMask() {
    m_awaitedTag = kNoTag;
    if (m_mask) m_mask->removeFromParent();
    m_mask = nullptr;
}

void QNGuideManager::showGuideTalk(const ModelGuideData& step) {
    if (!isMeantForPlayer(step)) return showNextGuideAction();
    m_talk = showGuideTalkDialog(step);
    // Without a dialog no callback would come, so the timer carries the guide on.
    if (!m_talk) return delayShowNextGuideAction();
    m_talk->setAutoHide(true);
    m_talk->setEventCallback([this] { showNextGuideAction(); });
}

void QNGuideManager::showGuideTip(const ModelGuideData& step) {
    removeMask();
    // Set after removeMask, which resets it.
    m_awaitedTag = step.refui().eventid();
    m_mask = showGuideMask(step);
}

void QNGuideManager::showGuideSwitchUI(const ModelGuideData& step) {
    if (step.gotoui() == GOTO_TOWN) return switchTo(QNSceneIndex::Town, QNGuideScreen::Town);
    if (step.gotoui() == GOTO_LEVELS) return switchTo(QNSceneIndex::Level, QNGuideScreen::Levels);
    if (step.gotoui() == GOTO_MISSIONS) sceneManager().popMissionLayer(true);
    delayShowNextGuideAction();
}

void QNGuideManager::switchTo(QNSceneIndex scene, QNGuideScreen screen) {
    // Already in the right scene, the guide goes on by timer instead of waiting for screenEntered.
    if (QNSceneLayer* running = runningScreen(); running && running->sceneIndex() == scene) {
        running->removePopLayer();
        return delayShowNextGuideAction();
    }
    // Recorded before the change of scene, so that the new screen's report finds it.
    m_switchToUI = screen;
    sceneManager().gotoSceneWithTransit(scene);
}

}  // namespace qan
