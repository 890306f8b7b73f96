#pragma once

#include <atomic>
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

/// How frames are put on the wire, for tests of a bad network.
struct Pace {
    std::chrono::milliseconds delay{0};
    std::size_t bytesPerWrite = 0;  ///< 0: as many as the socket takes.
    bool held = false;
};

/// The writing half of the gateway's connections, on a thread of its own, so that a line for a thousand sessions
/// costs the thread that serves requests no more than handing it over. Frames are written in the order they were
/// sent, each connection's due ones in one write; a connection's lines of chat gather for a moment first. The save's
/// syncs, which frames wait for, take a thread of their own, so that no write waits behind one.
///
/// `open`, `send`, `close` and `hand` belong to the thread that serves requests; what they do reaches the writer's
/// thread, in order, at each `hand`.
class Writer {
public:
    /// Bytes sent to a connection and not yet written or dropped, which the serving thread reads.
    using Unsent = std::atomic<std::size_t>;

    /// Called on the writer's thread, but `syncSave`.
    struct Listener {
        /// The connection's unsent bytes have fallen to half the limit on unread ones: it may be heard again.
        std::function<void(ConnectionId)> relieved;
        /// Its socket failed: nothing more can be written to it.
        std::function<void(ConnectionId)> broken;
        /// Puts the save's commits on the disk, and gives how many there are; nothing when it failed. Called on a
        /// thread of its own, the disk's. Frames wait for the commits that were made before they were handed over,
        /// while those that wait for none already go on being written.
        std::function<std::optional<std::uint64_t>()> syncSave = {};
    };

    Writer(const Limits& limits, Listener listener);
    ~Writer();

    void start();
    /// Ends the thread; the sockets that it holds are closed.
    void stop();

    /// Writes to a copy of the socket from now on. The count is the connection's until it is closed: the serving
    /// thread adds each frame's size before it sends it, the writer takes it off once written or dropped.
    std::shared_ptr<Unsent> open(ConnectionId id, int socket);
    /// A droppable frame, a line of chat, may be dropped, the oldest first, while the client holds more of them
    /// unread than the limits allow; no other frame is.
    void send(ConnectionId id, const std::shared_ptr<const std::string>& frame, bool droppable);
    /// Writes once more what is due, then lets go of the socket; what is left is lost.
    void close(ConnectionId id);
    /// Passes on what was opened, sent and closed since the last time, to be written once the save's first `commits`
    /// are on the disk.
    void hand(std::uint64_t commits = 0);
    /// Runs `task` on the writer's thread once everything handed before is dealt with, and waits for it.
    void sync(const std::function<void()>& task = {});

    // On the writer's thread only, as in a task of `sync`.

    /// Changes the pace; frames that were held go out, together.
    void changePace(const std::function<void(Pace&)>& change);
    Traffic traffic() const;
    /// Bytes written to the connection, and whether more will go out by itself.
    std::pair<std::uint64_t, bool> traffic(ConnectionId id) const;

private:
    class Thread;
    struct Op {
        enum class Kind : std::uint8_t { Open, Send, Close } kind;
        bool droppable = false;
        ConnectionId id = 0;
        int socketOrFrame = 0;  ///< The socket that is opened, or the frame's place among the batch's.
    };
    struct Batch {
        std::vector<Op> ops;
        std::vector<std::shared_ptr<const std::string>> frames;
        std::vector<std::shared_ptr<Unsent>> counts;  ///< Of the connections opened, in order.
        std::uint64_t commits = 0;
    };

    std::unique_ptr<Thread> m_thread;
    Batch m_batch;
};

}  // namespace qan::server
