#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "transport/Limits.h"
#include "transport/Message.h"

namespace qan::server {

using ConnectionId = int;

/// The TCP side of the server: one thread that accepts loopback connections, reads requests and writes frames.
/// Connections are served in turn, within the limits. Once it has started, other threads reach it only through `run`.
class Gateway {
public:
    /// Both are called on the gateway's thread.
    struct Listener {
        std::function<void(ConnectionId, const Request&)> onRequest;
        std::function<void(ConnectionId)> onClosed;
    };

    /// How frames are put on the wire, for tests of a bad network.
    struct Pace {
        std::chrono::milliseconds delay{0};
        std::size_t bytesPerWrite = 0;  ///< 0: as many as the socket takes.
        bool held = false;
    };

    explicit Gateway(Listener listener, const Limits& limits = {});
    ~Gateway();

    /// Listens on `port`, or on a free one for 0. False when the port cannot be had.
    bool start(std::uint16_t port);
    /// Ends the thread; no listener is called afterwards.
    void stop();
    std::uint16_t port() const;

    /// Runs `task` on the gateway's thread, after every request that has arrived, and waits for it.
    void run(const std::function<void()>& task);

    /// A droppable frame, a line of chat, may be dropped, the oldest first, while the client holds more of them unread
    /// than the limits allow; no other frame is.
    void send(ConnectionId id, std::string frame, bool droppable = false);
    /// Calls `tick` on the gateway's thread every `interval`, from the start on. Set before `start`.
    void setTicker(std::chrono::milliseconds interval, std::function<void()> tick);
    /// The connection has logged in to the account: it counts no more among its peer's, but among the account's.
    void admit(ConnectionId id, int account);
    /// The IPv4 address that it comes from; 0 when it is closed.
    std::uint32_t peer(ConnectionId id) const;
    /// Written to a connection that is turned away because there are too many.
    void setRefusal(std::string frame);
    void closeConnections();
    /// While not listening the port stays reserved, and connections to it are refused.
    void setListening(bool listening);

    Pace& pace();

    std::vector<ConnectionId> connections() const;
    Traffic traffic() const;
    std::optional<ConnectionTraffic> traffic(std::uint16_t clientPort) const;

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

}  // namespace qan::server
