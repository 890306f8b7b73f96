/*
 * Changes to the stack of screens go through `whenShowable`, which makes them at once or lines
 * them up behind a screen whose pictures are still being decoded. They end in `push`, `replace` or
 * `pop`, which alter `m_layers` and the director's scenes together and finish in
 * `onRunningScreenChanged`. The last entry of `m_layers` is the running screen, and the loading
 * overlay, the marquee and the level-up effect are put there. Pop-ups for new functions and
 * marquee lines wait in queues, and each one shown calls back to bring on the next. The
 * notifications observed in the constructor feed the functions and the effect.
 */
#include "UI/QNSceneManager.h"

#include <algorithm>

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Localize/Text.h"
#include "Net/NetEvents.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "QNFeatureHooks.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/Pausing.h"
#include "UI/Popup.h"
#include "UI/QNCloseNavigationController.h"
#include "UI/QNNetworkLoading.h"
#include "UI/QNRollMessage.h"
#include "UI/ScreenPoint.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXTransitFade.h"
#include "core/Log.h"
#include "core/Memory.h"
#include "input/TouchDispatcher.h"
#include "layout/LayoutReader.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/RadialTransition.h"
#include "scene/Scene.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kRadialTime = 0.5f;
/// Longer than any way from one screen to the next.
constexpr float kForgetPicturesDelay = 1;
/// The pictures that no screen shows, kept for one that opens again soon: none, since a software GL holds every
/// texture in the program's own memory. The files that most screens need are kept apart (`TextureCache::keep`).
constexpr std::size_t kSparePictureBytes = 0;
constexpr float kFadeTime = 1.5f;
constexpr float kLevelUpEffectTime = 1.2f;
constexpr float kMarqueeBelowTop = 175;

// The director switches scenes, not layers, so each screen gets a fresh scene around it.
Scene* sceneAround(QNSceneLayer& screen) {
    auto* scene = create<Scene>();
    scene->addChild(&screen);
    return scene;
}

// A null page gives a null controller, which `pushLayer` and `replaceLayer` ignore, so the callers
// need no check of their own.
QNSceneLayer* navigationAround(QNSceneLayer* page, bool showBorder) {
    auto* controller = page ? create<QNCloseNavigationController>(page) : nullptr;
    if (controller) controller->showBorder(showBorder);
    return controller;
}

/// Where the first mission leads; instance 0 when it leads to none.
QNInstNumber missionInstance() {
    const auto& missions = playerData().getPtrMissionData();
    if (missions.empty() || missions[0].conditions().empty()) return {};
    const ConductData& conduct = missions[0].conditions(0).conduct();
    if (conduct.type() != CONDUCT_INSTANCE) return {};
    // A parameter of 1 or more holds a packed instance number; a lower one stands for the instance
    // that the player has reached in the normal levels.
    return conduct.param() >= 1 ? QNInstNumber::unpack(conduct.param())
                                : dataManager().levels().getCurrInst(QNLevelKind::Normal);
}

}  // namespace

// The hero slice does not show the effect itself: its handler may post `kLevelUpUINotify`, which
// the third observer answers. Other code can ask for the effect by the same notification.
QNSceneManager::QNSceneManager() {
    auto& center = NotificationCenter::sharedInstance();
    m_observers.push_back(center.observe<Ref>(kOpenFuncPushEvent, [this](Ref* push) { openFunctionPush(push); }));
    m_observers.push_back(center.observe(sliceEvent(QNSlice::Hero), [this] { syncDataChangePush(); }));
    m_observers.push_back(center.observe(kLevelUpUINotify, [this] { showLevelUpEffect(); }));
}

void QNSceneManager::openFunctionPush(Ref* push) {
    const auto* opened = resultAs<FunctionOpenData>(push);
    if (!opened) return;
    for (const int id : opened->functionid()) addNewFunctionOpen(id);
    // Posted once, after the whole list has gone through `addNewFunctionOpen`, so that a listener
    // sees the batch and not a part of it.
    NotificationCenter::sharedInstance().post(kOpenFuncUINotify);
}

// Null is ignored. The lambda holds a bare pointer: while the change waits, the `WaitingChange`
// beside it is what keeps the screen alive.
void QNSceneManager::pushLayer(QNSceneLayer* screen) {
    if (screen) whenShowable(screen, [this, screen] { push(*screen); });
}

void QNSceneManager::replaceLayer(QNSceneLayer* screen) {
    if (screen) whenShowable(screen, [this, screen] { replace(*screen, nullptr); });
}

void QNSceneManager::replaceLayerWithTransition(QNSceneLayer* screen) {
    // The transition is created inside the change, so none exists while the screen still waits for
    // its pictures.
    if (screen) whenShowable(screen, [this, screen] { replace(*screen, create<RadialTransition>(kRadialTime)); });
}

// A pop has no pictures to wait for, but keeps its place in the order. After a push of a screen
// that is still decoding, it waits too, and then removes that screen rather than the one below.
void QNSceneManager::popLayer() {
    whenShowable(nullptr, [this] { pop(); });
}

void QNSceneManager::replaceAllLayers(QNSceneLayer* screen) {
    if (!screen) return;
    whenShowable(screen, [this, screen] {
        // Whoever logs in next has not earned them.
        m_newFunctions.clear();
        while (m_layers.size() > 1) pop();
        // With four screens on the stack, three pops leave the bottom one, which is replaced here.
        // On an empty stack the loop does nothing and `replace` pushes.
        replace(*screen, nullptr);
    });
}

void QNSceneManager::whenShowable(QNSceneLayer* screen, std::function<void()> change) {
    // A screen that is ready still joins the queue when others wait in it, or it would overtake
    // changes that were asked for earlier.
    if (m_waitingChanges.empty() && (!screen || screen->arePicturesDecoded())) return change();
    m_waitingChanges.push_back({screen, std::move(change)});
    // One timer and one touch lock serve the whole queue: the first waiting change takes them, and
    // `makeWaitingChanges` gives them back.
    if (m_waitForPictures.isActive()) return;
    m_touchesOff = TouchDispatcher::sharedInstance().lock();
    m_waitForPictures = Scheduler::sharedInstance().every(0, [this](float) { makeWaitingChanges(); });
}

void QNSceneManager::makeWaitingChanges() {
    while (!m_waitingChanges.empty()) {
        // The front change holds up those behind it even if they are ready. The timer keeps
        // running and asks again.
        if (const QNSceneLayer* screen = m_waitingChanges.front().screen; screen && !screen->arePicturesDecoded())
            return;
        // Taken out of the queue before it runs, since a change may lead to another being asked
        // for, which alters the queue. The local also holds the screen until the change is done.
        const WaitingChange next = std::move(m_waitingChanges.front());
        m_waitingChanges.pop_front();
        next.change();
    }
    // Reached only with an empty queue, so touches stay off until the last waiting change has been
    // made.
    m_waitForPictures.cancel();
    m_touchesOff = {};
}

void QNSceneManager::push(QNSceneLayer& screen) {
    m_layers.emplace_back(&screen);
    Director::sharedInstance().pushScene(sceneAround(screen));
    onRunningScreenChanged();
}

void QNSceneManager::replace(QNSceneLayer& screen, Transition* transition) {
    if (m_layers.empty()) return push(screen);
    m_layers.back() = &screen;
    Director::sharedInstance().replaceScene(sceneAround(screen), transition);
    onRunningScreenChanged();
}

void QNSceneManager::pop() {
    // The size is tested when the change is made, not when it is asked for, so a pop that waited
    // is judged by the stack as it is then.
    if (m_layers.size() < 2) return;
    m_layers.pop_back();
    Director::sharedInstance().popScene();
    onRunningScreenChanged();
}

void QNSceneManager::onRunningScreenChanged() {
    // Hands a running marquee to the new screen, or it would leave with the old one. The callers
    // leave at least one entry in `m_layers`, so there is a running layer here.
    if (m_rollMessage) getCurrentRunningLayer()->addChild(m_rollMessage);
    // What only a screen left at once showed goes before the next one's pictures are sent to GL beside it; what its
    // way out still shows goes with the sweep a second later.
    Director::sharedInstance().afterSceneSwitch(
        [] { TextureCache::sharedInstance().removeUnused(kSparePictureBytes); });
    forgetPicturesSoon();
}

void QNSceneManager::forgetPicturesSoon() {
    m_forgetPictures = Scheduler::sharedInstance().after(kForgetPicturesDelay, [] {
        TextureCache::sharedInstance().removeUnused(kSparePictureBytes);
        returnFreeMemory();
    });
}

void QNSceneManager::pushNavigationLayer(QNSceneLayer* page, bool showBorder) {
    pushLayer(navigationAround(page, showBorder));
}

void QNSceneManager::replaceNavigationLayer(QNSceneLayer* page, bool showBorder) {
    replaceLayer(navigationAround(page, showBorder));
}

// The cast of a null pointer gives null, so an empty stack and a plain screen get the same answer.
QNNavigationController* QNSceneManager::getCurrentNavigationCtrl() const {
    return dynamic_cast<QNNavigationController*>(getCurrentRunningLayer());
}

bool QNSceneManager::isRunning(QNSceneIndex index) const {
    return !m_layers.empty() && m_layers.back()->sceneIndex() == index;
}

// Only remembers the target and lays the fade over the running screen. The switch itself happens
// in the two delegate methods below, `createNextNode` and `showNextNodeNotify`, which read
// `m_nextScene`.
void QNSceneManager::gotoSceneWithTransit(QNSceneIndex index) {
    if (index == QNSceneIndex::None || m_layers.empty() || isRunning(index)) return;
    m_nextScene = index;
    auto* fade = create<VQXTransitFade>(kFadeTime, kBlack);
    fade->m_delegate = this;
    getCurrentRunningLayer()->parent()->addChild(fade, kTopZorder);
}

// Null for the town, which is not made anew: it lies under the level screen and is uncovered by a
// pop.
Node* QNSceneManager::createNextNode() {
    return m_nextScene == QNSceneIndex::Level ? makeScreen(QNScreenId::Levels) : nullptr;
}

void QNSceneManager::showNextNodeNotify(VQXTransit&, Node* next) {
    if (m_nextScene == QNSceneIndex::Town) {
        popLayer();
    } else {
        showLevelScene(dynamic_cast<QNSceneLayer*>(next));
    }
}

// Over the town the level screen is pushed, so that one pop leads back. Over another screen it
// takes that one's place: town and bag become town and levels, and one pop still reaches the town.
void QNSceneManager::showLevelScene(QNSceneLayer* screen) {
    isRunning(QNSceneIndex::Town) ? pushLayer(screen) : replaceLayer(screen);
}

QNSceneLayer* QNSceneManager::gotoLevelScene() {
    if (isRunning(QNSceneIndex::Level)) return getCurrentRunningLayer();
    return dynamic_cast<QNSceneLayer*>(openScreen(QNScreenId::Levels));
}

void QNSceneManager::gotoMissionLevelScene() {
    QNSceneLayer* screen = gotoLevelScene();
    if (const QNInstNumber target = missionInstance(); screen && target.instId > 0) {
        const int levelIndex = dataManager().getNormalLevelIdx(target.levelId);
        // Instance ids start at 1 and the hook is given the id less one, so instance 3 is passed
        // as 2. An id of 0 means that the mission leads nowhere, and nothing is pointed at.
        featureHooks().pointAtInstance(*screen, levelIndex, target.instId - 1, text("Mission.CurrentInst"));
    }
    TouchDispatcher::sharedInstance().setEnabled(true);
    resumeTouchEvent(screen);
}

QNSceneLayer* QNSceneManager::gotoMainScene() {
    if (isRunning(QNSceneIndex::Town)) return getCurrentRunningLayer();
    // The pop may have to wait, and may uncover a screen other than the town, hence the null.
    popLayer();
    return nullptr;
}

Node* QNSceneManager::popMissionLayer(bool force) {
    if (m_layers.empty()) return nullptr;
    if (!force) {
        if (!playerData().hasSnapshot() || !playerData().getNeedPopMission()) return nullptr;
        // The request is used up before the list opens, so it brings the list once. A forced call
        // leaves it standing.
        playerData().setNeedPopMission(false);
    }
    return openScreen(QNScreenId::Missions);
}

Node* QNSceneManager::gotoChargeUI() {
    return openScreen(QNScreenId::Charge);
}

// The flag on the screen is what keeps it to one overlay. A second call is dropped together with
// its tip; `updateNetworkLoadingTip` changes the tip of one that is up.
void QNSceneManager::showNetworkLoading(bool animate, float delay, const std::string& tip) {
    QNSceneLayer* screen = getCurrentRunningLayer();
    if (!screen || screen->getInLoading()) return;
    screen->setInLoading(true);
    auto* overlay = create<QNNetworkLoading>();
    overlay->setShowAni(animate, delay);
    if (!tip.empty()) overlay->setTip(tip);
    screen->showPopLayer(overlay, false);
}

// Finds the overlay only as the top pop layer of the running screen. When something lies above it,
// the tip stays as it was.
void QNSceneManager::updateNetworkLoadingTip(const std::string& tip) {
    if (m_layers.empty() || tip.empty()) return;
    if (auto* overlay = dynamic_cast<QNNetworkLoading*>(m_layers.back()->getTopPopLayer())) overlay->setTip(tip);
}

// Walks a copy of the stack, which holds its own references, so the loop stays valid even if
// `m_layers` changes meanwhile.
void QNSceneManager::hideNetworkLoading() {
    // Also from covered screens: one that was pushed during the wait must not leave the asker blocked for good.
    for (QNSceneLayer* screen : std::vector(m_layers)) {
        if (!screen->getInLoading()) continue;
        screen->setInLoading(false);
        screen->removeNetworkLoading();
    }
}

void QNSceneManager::addNewFunctionOpen(int functionId) {
    // Ignored before the player's data is there. The duplicate test covers the ids still queued,
    // not those already shown.
    if (!playerData().hasSnapshot() || std::ranges::count(m_newFunctions, functionId) > 0) return;
    m_newFunctions.push_back(functionId);
    playerData().addOpenFunction(functionId);
}

// While a pop-up is up, a call changes at most the callback: a new one takes the old one's place,
// and an empty one leaves it.
void QNSceneManager::showOpenFunctions(std::function<void()> onAllShown) {
    log::info("showOpenFunctions begin.");
    // A sequence that went with its screen must not leave that screen's callback to this one.
    if (onAllShown || !m_functionPopup) m_onFunctionsShown = std::move(onAllShown);
    // The pop-up itself says that a sequence runs, so that one which went with its screen holds up no later one.
    if (!m_functionPopup) showNewFunction();
}

// Runs once per pop-up. With 5 and 8 queued, it shows 5 and returns; the pop-up's callback comes
// back here for 8, and the next one finds the queue empty and calls `m_onFunctionsShown`.
void QNSceneManager::showNewFunction() {
    m_functionPopup = nullptr;
    while (!m_newFunctions.empty()) {
        const int id = m_newFunctions.front();
        m_newFunctions.pop_front();
        log::info("new funcid = {}", id);
        m_functionPopup = featureHooks().showNewFunction(id, [this] { showNewFunction(); });
        // An id for which the hook gives no pop-up is passed over at once, as nothing would call
        // back to go on.
        if (m_functionPopup) return;
    }
    // The callback is taken out before it runs, so it runs once and may start a new sequence with
    // a callback of its own.
    if (const auto callback = std::exchange(m_onFunctionsShown, nullptr)) callback();
    log::info("showOpenFunctions finish.");
}

void QNSceneManager::addRollMessage(std::string line) {
    m_rollMessages.push_back(std::move(line));
    // A marquee that runs will fetch the line itself. With no screen yet, the line stays queued
    // until a later call finds one.
    if (m_rollMessage || m_layers.empty()) return;
    m_rollMessage = getCurrentRunningLayer()->addChild(create<QNRollMessage>(), kTopZorder + 1);
    if (!m_rollMessage) return m_rollMessages.clear();
    m_rollMessage->setPosition(VQXGetScreenPoint(-m_rollMessage->size().width / 2, -kMarqueeBelowTop, kAlignTop));
    showRollMessage();
}

void QNSceneManager::showRollMessage() {
    // The member is emptied before the node is removed, so the next line makes a new marquee; the
    // reference handed out keeps the node alive through the call.
    if (m_rollMessages.empty()) return std::exchange(m_rollMessage, nullptr)->removeFromParent();
    m_rollMessage->strip().addMessage(m_rollMessages.front(), [this] { showRollMessage(); });
    m_rollMessages.pop_front();
}

// While the main mission waits to be handed in, the effect waits too: the mission's screen then asks for it.
void QNSceneManager::syncDataChangePush() {
    const MissionData* mission = playerData().getMainMission();
    if (mission && mission->state() != kMissionStateFinished)
        NotificationCenter::sharedInstance().post(kLevelUpUINotify);
}

void QNSceneManager::showLevelUpEffect() {
    QNSceneLayer* screen = getCurrentRunningLayer();
    if (!screen || !playerData().getIsLevelUp()) return;
    // Cleared at once, so that several notifications for one level-up show one effect. With no
    // running screen the flag is left for a later notification.
    playerData().setIsLevelUp(false);

    if (Node* effect = readLayout("ccbi/ui_levelup.ccbi")) {
        effect->setPosition(VQXGetScreenPoint(0, 0, kAlignCenter));
        // Goes into the screen's queue of pop layers, where it takes its turn after those already
        // waiting.
        screen->addStackLayers(effect);
        effect->runAfter(kLevelUpEffectTime, [screen] { screen->popStackLayers(); });
        QNSoundManager::sharedInstance().playEffect("sound/level_up.mp3");
    }
    const auto setting = dataManager().pushed().setting;
    // Equality ties the dialog to one level: with a setting of 10 it comes at level 10 and not
    // again at 11.
    if (setting && playerData().snapshot().level() == setting->battlex2needlevel()) {
        // Good news, after the banner rather than under it.
        queueDialog(text("Common.Unlock2Speed"), "Common.Unlock2SpeedTitle");
    }
}

}  // namespace qan
