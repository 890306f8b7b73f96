#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "Net/QNSegment.h"
#include "Net/QNSegmentEvent.h"
#include "Net/XSocketDelegate.h"
#include "core/Singleton.h"

namespace qan {

class QNService;

/// The one door between the game and the link. It binds callbacks to the serials of requests, and gives each incoming
/// frame to its service and the result to the bound callback or to a broadcast. Screens use it through Request.h.
/// Main thread only.
class QNSegmentDispatchCenter final : public Singleton<QNSegmentDispatchCenter>, public XSocketDelegate {
public:
    /// What the centre needs of the rest of the game.
    struct Host {
        std::function<Sender()> sender = [] { return Sender{}; };
        std::function<void()> hideNetworkLoading = [] {};
    };

    /// Registers the routes and becomes the link's delegate.
    QNSegmentDispatchCenter();
    ~QNSegmentDispatchCenter();

    void setHost(Host host) { m_host = std::move(host); }
    /// Replaces the route of `command`. With a broadcast name, results are posted under it and reach no callback.
    void registerService(const Command& command, RefPtr<QNService> service, const char* broadcast = nullptr);
    void removeService(const Command& command);
    bool hasService(const Command& command) const { return m_routes.contains(command.number()); }

    /// A request from the current player, ready for its payload.
    QNSegment makeSegment(const Command& command) const;
    /// False when the link is in its time-out state: nothing is sent, and the event is neither kept nor called.
    bool sendSegmentAndBindCallback(QNSegment segment, QNSegmentEvent event);
    bool sendNoResponseSegment(QNSegment segment);

    void bindSegmentEvent(int32_t serial, QNSegmentEvent event);
    /// Takes the event away without calling it.
    std::optional<QNSegmentEvent> unbindSegmentEvent(int32_t serial);
    /// Answers the request with null and stops waiting for its reply.
    void cancelSerialEvent(int32_t serial);
    /// Forgets every event and calls none.
    void clearEvent();

    void dispatch(QNSegment& segment) override;
    void abandon(int32_t serial) override;

private:
    struct Route {
        RefPtr<QNService> service;
        const char* broadcast = nullptr;
    };

    /// Defined in Routes.cpp, the only file of the link that knows the rest of the game.
    void registerDefaultService();
    void answer(int32_t serial, Ref* result);

    Host m_host;
    std::unordered_map<int, Route> m_routes;
    std::unordered_map<int32_t, QNSegmentEvent> m_events;
};

}  // namespace qan
