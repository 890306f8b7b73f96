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
#include "transport/Writer.h"

namespace qan::server {

/// The TCP side of the server: one thread that accepts loopback connections and reads requests, and a writer's thread
/// that writes the frames. Connections are served in turn, within the limits. Once it has started, other threads reach
/// it only through `run`.
class Gateway {
public:
    /// Called on the gateway's thread, but for `syncSave`.
    struct Listener {
        std::function<void(ConnectionId, const Request&)> onRequest;
        std::function<void(ConnectionId)> onClosed;
        /// The save's commits so far. What is sent now leaves once they are on the disk.
        std::function<std::uint64_t()> saveCommits = {};
        /// On the writer's thread: puts the commits on the disk, and gives how many; nothing when it failed.
        std::function<std::optional<std::uint64_t>()> syncSave = {};
    };

    explicit Gateway(Listener listener, const Limits& limits = {});
    ~Gateway();

    /// Listens on `port`, or on a free one for 0. False when the port cannot be had.
    bool start(std::uint16_t port);
    /// Ends the thread; no listener is called afterwards.
    void stop();
    std::uint16_t port() const;

    /// Runs `task` on the gateway's thread, after every request that has arrived and every frame sent before it has
    /// been written as far as the sockets take, and waits for it and the writing of what it sent.
    void run(const std::function<void()>& task);

    /// A droppable frame, a line of chat, may be dropped, the oldest first, while the client holds more of them unread
    /// than the limits allow; no other frame is.
    void send(ConnectionId id, std::string frame, bool droppable = false);
    /// The same frame for many connections is kept once.
    void send(ConnectionId id, const std::shared_ptr<const std::string>& frame, bool droppable = false);
    /// A frame that shows nothing of the save, as the reply to a version check, waits for no write of it: when nothing
    /// else is still to be written to the connection, and no pace holds the frames back, this thread writes it at once.
    void sendAtOnce(ConnectionId id, std::string frame);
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

    /// Held frames go out together once the pace holds them no more.
    void changePace(const std::function<void(Pace&)>& change);

    std::vector<ConnectionId> connections() const;
    Traffic traffic();
    std::optional<ConnectionTraffic> traffic(std::uint16_t clientPort);

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

}  // namespace qan::server
