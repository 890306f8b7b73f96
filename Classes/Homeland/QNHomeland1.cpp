/*
 * Runs the town: it shows which buildings are open, puts the hero on the airship's deck, and turns
 * taps into screen changes. Every tap area is set up by bindTap, whose checks depend on m_dragged,
 * kept by the touch area that init adds. An open building normally plays a short animation through
 * switchAfter and then opens its screen, while a locked one only pulses and says where it opens.
 * Locks, hero and charge sign are brought up to date on each entry, and locks and sign also when
 * their events arrive.
 */
#include "Homeland/QNHomeland1.h"

#include <fmt/core.h>

#include <algorithm>

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Guide/QNGuideManager.h"
#include "Net/NetEvents.h"
#include "PBPlayer.pb.h"
#include "QNFeatureHooks.h"
#include "Sound/QNSoundManager.h"
#include "UI/Pausing.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Screens.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "Widgets/VQXEventLayer.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr char kOpenTimeline[] = "day1";
constexpr char kLockedTimeline[] = "suo";

// The layout's tags.
constexpr int kDeckTag = 10;
constexpr int kNextDaySignTag = 20;
constexpr int kSevenDaySignTag = 21;
constexpr int kSignBoardTag = 1;
constexpr int kSignPrizeTag = 10;
constexpr int kChargeAdTag = 22;
constexpr int kChargeAdTextTag = 20;
/// Of each of the three signs.
constexpr int kSignTapAreaTag = 21;

constexpr Vec2 kHeroOnDeck{153, 167};
constexpr float kHeroScale = 0.6f;
constexpr Vec2 kFlight{124, -30};
constexpr float kFlightScale = 1.2f;
constexpr float kFlightTime = 1;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.2f;
/// A finger that has gone this far is scrolling the town, however slowly.
constexpr float kDragDistance = 12;
constexpr int kLastChargeAdText = 2;

template <class T = Node>
T* descendant(Node* node, std::initializer_list<int> tags) {
    // A missing tag makes the node null and it stays null for the remaining tags. The cast passes
    // null on too, so callers get null both for a missing node and for one of another type.
    for (const int tag : tags) node = node ? node->childByTag(tag) : nullptr;
    return dynamic_cast<T*>(node);
}

ActionPtr pulse() {
    return act::sequence(act::scaleTo(kPulseTime, kPulseScale), act::scaleTo(kPulseTime, 1));
}

/// The third day's picture also stands in for days that have none.
std::string sevenDayPicture(int day) {
    const bool hasOwn = day >= 3 && day <= 6;
    // With days counted from 0, day 3 gives nextdayprize_10_2.png and day 6 gives
    // nextdayprize_10_5.png; day 2, day 7 and a negative day give nextdayprize_10_1.png.
    return fmt::format("nextdayprize_10_{}.png", hasOwn ? day - 1 : 1);
}

}  // namespace

bool QNHomeland1::init() {
    // Sees the touches that the buttons and the buildings leave, to tell a drag of the town from a tap on a building.
    auto* drags = TouchArea::addTo(*this, 0, TouchMode::AllAtOnce);
    drags->setHitTest(TouchArea::everywhere);
    drags->onPress([this](Vec2) { m_dragged = false; });
    // The flag is only ever switched on here, so a finger that moves 20 away and comes back still
    // counts as a drag. The next press clears it.
    drags->onDrag([this](const Touch& touch) { m_dragged |= (touch.location - touch.start).length() > kDragDistance; });
    return true;
}

void QNHomeland1::bindLayout(LayoutBinder& layout) {
    layout.require("m_nightlight", m_nightlight);
    layout.require("m_adv", m_adv);
    layout.require("m_equip", m_equip);
    layout.require("m_shop", m_shop);
    layout.require("m_summon", m_summon);
    layout.require("m_union", m_union);
    layout.require("m_pvp", m_pvp);
}

void QNHomeland1::onLayoutLoaded() {
    bindTap(m_adv, [this] { onAdvClick(); });
    bindTap(m_equip, [this] { onEquipClick(); });
    bindTap(m_shop, [this] { onShopClick(); });
    bindTap(m_summon, [this] { onSummonClick(); });
    bindTap(m_union, [this] { onUnionClick(); });
    bindTap(m_pvp, [this] { onPvPClick(); });
    for (const int sign : {kNextDaySignTag, kSevenDaySignTag}) {
        bindTap(descendant<VQXEventLayer>(this, {sign, kSignTapAreaTag}), [] { openScreen(QNScreenId::LoginDays); });
    }
    bindTap(descendant<VQXEventLayer>(this, {kChargeAdTag, kSignTapAreaTag}), [this] { showChargeAdBoard(); });
    // Both signs start hidden, and stay so until one of these methods is called with true.
    showNextDayEffect(false);
    show7DayEffect(false, 0);
}

void QNHomeland1::bindTap(VQXEventLayer* area, std::function<void()> action) {
    // Sign areas are looked up by tag and may be absent from the layout; such a sign simply takes
    // no taps.
    if (!area) return;
    // After the buttons that float over the town, which keep their taps to themselves.
    area->setTouchPriority(kDefaultTouchPriority);
    // The conditions are checked at the moment of the tap, because all of them can change after
    // binding. The area is captured as a plain pointer, since its own handler holding a counted
    // one would keep it alive in a cycle.
    area->onTap([this, area, action = std::move(action)] {
        if (!m_dragged && isFree() && area->isVisibleInTree() && !featureHooks().isChatExpanded()) action();
    });
}

void QNHomeland1::onEnter() {
    QNLayer::onEnter();
    for (const char* event : {kChargeFirstLocalPush, kChargePrizePushEvent}) {
        observeWhileOnStage(event, [this] { chargeStateChangeNotify(); });
    }
    observeWhileOnStage(kOpenFuncUINotify, [this] { updateLocks(); });
    // The observers report later changes only, so the present state has to be fetched once here.
    updateLocks();
    updateHero();
    showChargeAd();
}

void QNHomeland1::updateLocks() {
    checkFunctionOpen(*m_equip, QNScreenId::EquipUpgrade);
    checkFunctionOpen(*m_shop, QNScreenId::Shop);
    checkFunctionOpen(*m_summon, QNScreenId::PetSummon);
    checkFunctionOpen(*m_union, QNScreenId::Guild);
    checkFunctionOpen(*m_pvp, QNScreenId::Arena);
}

void QNHomeland1::checkFunctionOpen(VQXEventLayer& area, QNScreenId screen) {
    // The first child carries the open and locked timelines; an area without children has nothing
    // to show.
    if (area.children().empty()) return;
    runTimeline(area.children().front(), isScreenUnlocked(screen) ? kOpenTimeline : kLockedTimeline);
}

bool QNHomeland1::showConditionTip(QNScreenId screen) {
    if (isScreenUnlocked(screen)) return false;
    openScreen(screen);  // which says where it opens
    return true;
}

void QNHomeland1::updateHero() {
    const std::pair look{playerData().getCurrentPosture(), playerData().snapshot().gender()};
    // The kept figure is reused only while it is still attached and both posture and gender are
    // unchanged. Otherwise it is removed and built again.
    if (m_hero && m_hero->parent() && look == m_heroLook) return m_hero->runAnimation(kNormalAction);
    if (m_hero) m_hero->removeFromParent();
    // Cleared before the checks below can return, so a missing deck or a failed figure leaves no
    // detached hero behind, and the next entry tries again.
    m_hero = nullptr;
    Node* deck = descendant(m_adv, {kDeckTag, kDeckTag});
    auto* hero = create<QNNPCNode>(look.first, look.second);
    if (!deck || !hero) return;
    m_heroLook = look;
    hero->setScale(kHeroScale);
    hero->showShadow(true);
    hero->turnRight();
    hero->setPosition(kHeroOnDeck);
    m_hero = deck->addChild(hero, 1);
}

void QNHomeland1::showNextDayEffect(bool show) {
    if (Node* sign = childByTag(kNextDaySignTag)) sign->setVisible(show);
}

void QNHomeland1::show7DayEffect(bool show, int day) {
    Node* sign = childByTag(kSevenDaySignTag);
    if (!sign) return;
    sign->setVisible(show);
    if (!show) return;
    runTimeline(sign, "1");
    if (auto* prize = descendant<Sprite>(sign, {kSignBoardTag, kSignPrizeTag})) prize->setFrame(sevenDayPicture(day));
}

void QNHomeland1::showChargeAd() {
    auto* words = descendant<Sprite>(this, {kChargeAdTag, kChargeAdTextTag});
    if (!words) return;
    // The words' parent is the sign itself, so the whole sign goes when charging isn't open.
    words->parent()->setVisible(dataManager().isFunctionOpen(kFunctionCharge));
    // Keeps the index within the pictures 0 to 2: -1 shows chargeAd_txt0.png and 5 shows
    // chargeAd_txt2.png.
    const int tier = std::clamp(playerData().getChargePrizeIdx(), 0, kLastChargeAdText);
    words->setFrame(fmt::format("chargeAd_txt{}.png", tier));
}

void QNHomeland1::chargeStateChangeNotify() {
    showChargeAd();
}

void QNHomeland1::showChargeAdBoard() {
    openScreen(QNScreenId::ChargePrize);
}

void QNHomeland1::onEquipClick() {
    onBuildingClick(*m_equip, QNScreenId::EquipUpgrade);
}

void QNHomeland1::onShopClick() {
    onBuildingClick(*m_shop, QNScreenId::Shop);
}

void QNHomeland1::onSummonClick() {
    onBuildingClick(*m_summon, QNScreenId::PetSummon);
}

/// The union has no screen yet, which its tap says.
void QNHomeland1::onUnionClick() {
    onBuildingClick(*m_union, QNScreenId::Guild);
}

void QNHomeland1::onPvPClick() {
    onBuildingClick(*m_pvp, QNScreenId::Arena);
}

void QNHomeland1::onBuildingClick(VQXEventLayer& area, QNScreenId screen) {
    // For a locked building this call has already opened the notice, so only the pulse is left to
    // play, without locking input. Stopping the running actions first keeps quick taps from
    // stacking pulses, and each pulse ends at scale 1.
    if (showConditionTip(screen)) {
        area.stopAllActions();
        area.runAction(pulse());
    } else if (guideManager().isRunning()) {
        // While the guide runs, the screen opens at once, with no animation or input lock in
        // between.
        openScreen(screen);
    } else {
        // The screen opens after the pulse, which takes 0.2 + 0.2 = 0.4 seconds.
        switchAfter(area, pulse(), [screen] { openScreen(screen); });
    }
}

void QNHomeland1::onAdvClick() {
    QNSoundManager::sharedInstance().playEffect("sound/mainland_adv.mp3");
    auto flight =
        act::together(act::easeIn(act::moveBy(kFlightTime, kFlight), 2), act::scaleTo(kFlightTime, kFlightScale));
    // The position is copied while the lambda is being built, before the flight starts to move the
    // airship. Reading it at the end would give the place where the flight stopped.
    switchAfter(*m_adv, flight, [this, mooring = m_adv->position()] { advFinishCall(mooring); });
}

void QNHomeland1::advFinishCall(Vec2 mooring) {
    // The flight moves by a relative amount, so without this reset each departure would start
    // another 124 to the right and 30 lower, and the airship would stay enlarged at 1.2.
    m_adv->setPosition(mooring);
    m_adv->setScale(1);
    goToAdv();
}

void QNHomeland1::goToAdv() {
    sceneManager().gotoLevelScene();
}

void QNHomeland1::switchAfter(Node& node, RefPtr<Action> animation, std::function<void()> action) {
    // Input stays locked during the animation, so a second tap can't start another one or open a
    // second screen before the action runs.
    playEffect({.node = &node, .action = std::move(animation), .locksInput = true}, std::move(action));
}

}  // namespace qan
