/*
 * Carries one map event at a time from the hero's arrival to its end, with m_current pointing at
 * it throughout. The steps are chained by callbacks: a server answer, a talk, a battle or a timer
 * calls the next method. Events that need no answer are settled at once in pickUp, while the
 * others go through requestEvent and gridEventResponse. A finished event leaves through
 * removeCurrentEvent and one that may be tried again through abandonCurrentEvent; both end in
 * releaseCurrentEvent, which empties m_current and hands over the drops held back during a battle.
 */
#include "Map/MapEvents.h"

#include <fmt/format.h>

#include "Analytics/QNTDManager.h"
#include "Battle/BattleScreens.h"
#include "Data/QNDataManager.h"
#include "Data/QNFunctionDef.h"
#include "Data/QNInstPassData.h"
#include "Guide/QNGuideManager.h"
#include "Map/DropMarker.h"
#include "Map/MapHero.h"
#include "Map/MapTalk.h"
#include "Map/MapWorld.h"
#include "Map/QNMapLayerListener.h"
#include "Map/QNMapResult.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Qan/QNUnitNode.h"
#include "UI/Screens.h"
#include "core/Log.h"
#include "layout/Timelines.h"

namespace qan {
namespace {

using namespace protocol;

/// An absent story, guide, figure or star count.
constexpr int kNone = -1;
constexpr int kAttackerWon = 0;
constexpr float kSecondsPerPrize = 1;

// The result refers into `pass` and must not outlive it. A star count outside 1 to 3, such as
// kNone, gives the empty list of the default message.
const MessageList<PBPlayerPrize>& prizesOf(const InstPassed& pass) {
    switch (pass.star()) {
        case 1: return pass.copperprize();
        case 2: return pass.silverprize();
        case 3: return pass.goldprize();
        default: return InstPassed::default_instance().goldprize();
    }
}

/// Empty while the player has no way to grow stronger on the spot.
std::function<void()> wayToUpgrade() {
    // The order is a preference: with both screens unlocked, the equipment one is offered.
    for (const QNScreenId screen : {QNScreenId::EquipUpgrade, QNScreenId::PetUpgrade}) {
        if (isScreenUnlocked(screen)) return [screen] { openScreen(screen); };
    }
    return {};
}

}  // namespace

MapEvents::MapEvents(QNLayer& layer, MapWorld& world, QNMapLayerListener& listener, Instance instance)
    : m_layer(layer), m_world(world), m_listener(listener), m_instance(std::move(instance)) {}

// An event that has been answered or finished is ignored. m_current is overwritten without a look
// at its old value, so callers ask isBusy() first.
void MapEvents::beginRequestEvent(QNEventTile& event) {
    if (event.isRequested || event.isFinished) return;
    m_current = &event;
    log::info("maplayer request grid event eventid = {}, droptype = {}.", event.grid.eventid(), event.grid.droptype());
    if (event.needsAnswer()) {
        requestEvent();
    } else {
        pickUp();
    }
}

MsgGridEventRequest MapEvents::makeRequest() const {
    MsgGridEventRequest request;
    request.set_levelid(m_instance.number.levelId);
    request.set_instid(m_instance.number.instId);
    request.set_eventid(static_cast<int32_t>(m_current->grid.eventid()));
    return request;
}

void MapEvents::pickUp() {
    const GridData& grid = m_current->grid;
    // If the message cannot be sent, nothing is shown or played and the event stays on the map.
    if (!sendNoResponse(kGridEvent, makeRequest())) return abandonCurrentEvent();
    // The guide reads m_current, so it has to come before removeCurrentEvent, which clears it.
    showGridGuide();
    if (grid.droptype() == kDropCoin) QNSoundManager::sharedInstance().playEffect("sound/obtain_coin.mp3");
    if (grid.droptype() == kDropExp) QNSoundManager::sharedInstance().playEffect("sound/obtain_exp.mp3");
    if (grid.hide()) m_listener.QNshowQuestionEffect();
    removeCurrentEvent();
}

void MapEvents::requestEvent() {
    if (m_current->isBattle()) {
        m_listener.QNMapLayer_toBattle(true);
        if (auto* foe = dynamic_cast<QNNPCNode*>(m_current->node.get())) foe->runAnimation(kNormalAction);
        // The drops are pushed now, but must not be heard before they are won.
        playerData().setPlayObtainSound(false);
        if (const std::string label = battleLabel(); !label.empty()) QNTDManager::sharedInstance().battleBegin(label);
    }
    // A dropped request leaves the event to be tried again, whereas a refused one finishes it.
    m_layer.request(kGridEvent, makeRequest(), [this](const MsgGridEventResponse* reply) { gridEventResponse(reply); },
                    {.onDropped = [this] { abandonCurrentEvent(); }, .onRefused = [this] { removeCurrentEvent(); }});
}

void MapEvents::gridEventResponse(const MsgGridEventResponse* reply) {
    if (!reply) return abandonCurrentEvent();

    QNEventTile& event = *m_current;
    // Set only now that an answer is here. abandonCurrentEvent clears it again, which is what lets
    // a lost battle be fought once more.
    event.isRequested = true;
    if (reply->talkbefore().id() != kNone) m_beforeTalk = reply->talkbefore();
    if (reply->talkafter().id() != kNone) m_afterTalk = reply->talkafter();

    if (event.isBattle()) {
        NPCEventCallback(reply->battle());
    } else if (event.grid.block()) {
        blockEventRequestCallback();
    } else if (reply->instpass().star() != kNone) {
        instPassedPushNotify(reply->instpass());
    } else {
        releaseCurrentEvent();
    }
    // The branches above may already have finished the event and cleared m_current, hence the
    // reference and the check. A battle is still pending here, so its foe can change its figure.
    if (reply->iconid() != kNone && !event.isFinished) m_world.changeEventFigure(event, reply->iconid());
}

// Without a story `then` runs at once, before this returns. Otherwise the slot is emptied as the
// talk starts, so that a story is told once, and a talk cut short abandons the event.
void MapEvents::tell(std::optional<TalkStory>& slot, std::function<void()> then) {
    if (!slot) return then();
    const auto onEnd = [this, then](bool toldToTheEnd) { toldToTheEnd ? then() : abandonCurrentEvent(); };
    m_layer.addChild(create<MapTalk>(m_world, *std::exchange(slot, std::nullopt), m_current->grid.number(), onEnd));
}

std::string MapEvents::battleLabel() const {
    if (m_instance.kind != QNLevelKind::Normal) return {};
    const InstData* inst = dataManager().levels().getInstData(m_instance.kind, m_instance.number);
    return inst ? fmt::format("{}-{}", inst->name(), m_current->grid.eventid()) : "";
}

// The answer already holds the outcome, so analytics hears of it before the player has seen the
// battle. The script is copied into the callback because the talk can last longer than the reply.
void MapEvents::NPCEventCallback(const MsgBattleInit& script) {
    if (const std::string label = battleLabel(); !label.empty()) {
        QNTDManager& analytics = QNTDManager::sharedInstance();
        script.battleresult() == kAttackerWon ? analytics.battleWin(label) : analytics.battleLose(label, "dead");
    }
    tell(m_beforeTalk, [this, script] { beforeBattleTalkFinish(script); });
}

void MapEvents::beforeBattleTalkFinish(const MsgBattleInit& script) {
    enterBattle(script);
}

void MapEvents::blockEventRequestCallback() {
    tell(m_beforeTalk, [this] { blockEventTalkFinish(); });
}

void MapEvents::blockEventTalkFinish() {
    showGridGuide();
    removeCurrentEvent();
}

void MapEvents::enterBattle(const MsgBattleInit& script) {
    const bool isBoss = m_current->grid.boss();
    m_world.hero().figure().runAnimation(kNormalAction);
    startBattle(m_layer, script,
                {.background = m_instance.battleBackground,
                 .transit = isBoss ? BattleTransit::BossWarning : BattleTransit::Wipe,
                 .bossMusic = isBoss,
                 .opening = playerData().getUpdatePosture(),
                 .drops = [this] { return m_drops ? &*m_drops : nullptr; },
                 .onShown = [this] { setEventNodeVisibale(false); },
                 .onEnd = [this](bool won) { won ? battleSuccessNotify() : battleFailedNotify(); }});
    // Cleared only after the flag has been passed on as `opening` above, so the opening is used
    // for one battle.
    playerData().setUpdatePosture(false);
}

// Shows or hides the whole map layer and the UI around it, not the node of a single event.
void MapEvents::setEventNodeVisibale(bool visible) {
    m_layer.setVisible(visible);
    m_listener.QNMapLayer_UIVisibleNotify(visible);
}

void MapEvents::battleSuccessNotify() {
    // The talk is a child of the layer, so the layer has to be visible again before it starts.
    setEventNodeVisibale(true);
    tell(m_afterTalk, [this] { afterBattleTalkFinish(); });
}

/// The foe can be attacked again.
void MapEvents::battleFailedNotify() {
    setEventNodeVisibale(true);
    m_layer.runAfter(0, [this] { handelFail(); });
}

void MapEvents::handelFail() {
    abandonCurrentEvent();
    showDefeatBoard({}, wayToUpgrade());
}

void MapEvents::afterBattleTalkFinish() {
    showGridGuide();
    handleBattleSuccess();
}

void MapEvents::handleBattleSuccess() {
    // Taken before removeCurrentEvent clears m_current. The tile itself stays in the list of
    // MapPlaces. onFoeBeaten must have been set by now, as calling an empty std::function throws.
    const QNEventTile& event = *m_current;
    removeCurrentEvent();
    onFoeBeaten(event);
    m_listener.QNMapLayer_toBattle(false);
}

// Drops pushed during a battle wait in m_drops until the event is released; others are shown at
// once.
void MapEvents::battlePrizePushNotify(const PBSyncChange& push) {
    log::info("syncdatachange ani = {:d}", push.showani());
    if (!push.showani()) return;
    if (m_current && m_current->isBattle()) {
        m_drops = push.datachange();
    } else {
        m_listener.QNMapLayer_DataChangePrize(push.datachange());
    }
}

void MapEvents::instPassedPushNotify(const InstPassed& pass) {
    // Nothing resets this, so isBusy() stays true and no further event begins on this map.
    m_passed = true;
    // The chest outlasts its event, to be seen opening.
    const Node* chest = std::exchange(m_current->node, nullptr);
    if (Timelines* timelines = Timelines::of(chest)) timelines->run("dakai");
    removeCurrentEvent();

    const MessageList<PBPlayerPrize>& prizes = prizesOf(pass);
    for (const PBPlayerPrize& prize : prizes) m_listener.QNMapLayer_PlayerPrize(prize);

    // Built now from `pass`, which belongs to the reply, and kept alive by the RefPtr until the
    // timer fires. Three prizes delay the panel by 3 seconds, none by 0.
    const RefPtr<QNMapResult> result = create<QNMapResult>(QNInstPassData::create(pass), m_instance.kind);
    sceneManager().showNetworkLoading(false);
    m_layer.runAfter(static_cast<float>(prizes.size()) * kSecondsPerPrize, [this, result] {
        sceneManager().hideNetworkLoading();
        // The last lines would run across the panel.
        m_listener.QNMapLayer_UIVisibleNotify(false);
        runningScreen()->showPopLayer(result, false);
    });
}

void MapEvents::showGridGuide() const {
    if (m_current->grid.guideid() != kNone) guideManager().showGuide(m_current->grid.guideid());
}

void MapEvents::removeCurrentEvent() {
    QNEventTile& event = *m_current;
    event.isFinished = true;
    // The lookup cannot give null, since MapPlaces stores a place under the number of each event
    // it creates.
    m_world.places().getGridRect(event.grid.number())->npc = nullptr;
    if (event.node && (event.isBattle() || event.grid.end())) {
        event.node->removeFromParent();
    } else if (event.node && event.isPickUp()) {
        if (auto* marker = dynamic_cast<DropMarker*>(event.node.get())) marker->flyAway();
        m_listener.QNMapLayer_Prize(event.grid.droptype(), event.grid.dropdatacount());
    }
    releaseCurrentEvent();
}

void MapEvents::abandonCurrentEvent() {
    m_current->isRequested = false;
    releaseCurrentEvent();
}

// The sound goes back on before the drops are handed over, so that they can be heard. m_drops is
// emptied first and cannot be shown twice.
void MapEvents::releaseCurrentEvent() {
    m_current = nullptr;
    playerData().setPlayObtainSound(true);
    if (const auto drops = std::exchange(m_drops, std::nullopt)) m_listener.QNMapLayer_DataChangePrize(*drops);
}

}  // namespace qan
