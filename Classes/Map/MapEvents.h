#pragma once

#include <functional>
#include <optional>

#include "Data/QNLevelProgress.h"
#include "PBLevel.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class MapWorld;
class QNMapLayerListener;
struct QNEventTile;

/// Sees the event that the hero has reached through: the request, the talks, the battle, and the instance's result.
class MapEvents {
public:
    struct Instance {
        QNLevelKind kind;
        QNInstNumber number;
        std::string battleBackground;
    };

    /// `layer` asks the server and holds the talks. It owns this object and the world.
    MapEvents(QNLayer& layer, MapWorld& world, QNMapLayerListener& listener, Instance instance);

    void beginRequestEvent(QNEventTile& event);
    /// Whether an event is under way, or the instance is over.
    bool isBusy() const { return m_current || m_passed; }
    void battlePrizePushNotify(const protocol::PBSyncChange& push);

    /// The foe on that event's place has gone.
    std::function<void(const QNEventTile&)> onFoeBeaten;

private:
    protocol::MsgGridEventRequest makeRequest() const;
    void pickUp();
    /// Sends the event, and waits for its answer.
    void requestEvent();
    void gridEventResponse(const protocol::MsgGridEventResponse* reply);
    /// Plays the story that waits in the slot, if there is one, and goes on.
    void tell(std::optional<protocol::TalkStory>& slot, std::function<void()> then);

    /// Empty for an instance that analytics does not follow.
    std::string battleLabel() const;
    void NPCEventCallback(const protocol::MsgBattleInit& script);
    void beforeBattleTalkFinish(const protocol::MsgBattleInit& script);
    void enterBattle(const protocol::MsgBattleInit& script);
    void blockEventRequestCallback();
    void blockEventTalkFinish();
    void setEventNodeVisibale(bool visible);
    void battleSuccessNotify();
    void battleFailedNotify();
    void afterBattleTalkFinish();
    void handleBattleSuccess();
    /// The defeat board, which offers a way to grow stronger.
    void handelFail();

    void instPassedPushNotify(const protocol::InstPassed& pass);

    void showGridGuide() const;
    /// The event is over for good.
    void removeCurrentEvent();
    /// The event stays, and can be tried again.
    void abandonCurrentEvent();
    void releaseCurrentEvent();

    QNLayer& m_layer;
    MapWorld& m_world;
    QNMapLayerListener& m_listener;
    Instance m_instance;

    QNEventTile* m_current = nullptr;
    std::optional<protocol::TalkStory> m_beforeTalk;
    std::optional<protocol::TalkStory> m_afterTalk;
    std::optional<protocol::SyncDataChange> m_drops;  // of the current battle
    bool m_passed = false;
};

}  // namespace qan
