#include "transport/Writer.h"

#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <spdlog/spdlog.h>
#include <algorithm>
#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace qan::server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

/// Long enough for the peer to read the pieces of a split frame one by one.
constexpr std::chrono::microseconds kPauseBetweenPieces{200};
/// How long lines of chat wait for others to go with them.
constexpr Clock::duration kGathering = std::chrono::milliseconds(10);
/// Frames given to the kernel in one write.
constexpr std::size_t kFramesPerWrite = 256;
/// Between tries of a disk that failed to sync.
constexpr std::chrono::milliseconds kRetry{100};

struct QueuedFrame {
    Clock::time_point due;
    std::shared_ptr<const std::string> bytes;
    std::size_t written = 0;
    bool droppable = false;

    std::size_t unwritten() const { return bytes->size() - written; }
};

struct Outgoing {
    Outgoing(asio::io_context& io, std::shared_ptr<Writer::Unsent> count)
        : socket(io), timer(io), unsent(std::move(count)) {}

    /// False when the copy of the socket cannot be had, as when the process has no more files to give.
    bool take(int copy) {
        asio::error_code error;
        if (copy >= 0) socket.assign(tcp::v4(), copy, error);
        if (copy >= 0 && error) ::close(copy);
        if (copy < 0 || error) return false;
        socket.non_blocking(true, error);
        return true;
    }

    tcp::socket socket;
    asio::steady_timer timer;
    std::shared_ptr<Writer::Unsent> unsent;
    std::deque<QueuedFrame> queue;
    std::size_t droppableBytes = 0;  ///< Of the unsent frames that may be dropped, and are not begun.
    bool writeScheduled = false;
    bool gathering = false;  ///< Its lines of chat wait for their moment, which writes whatever comes before it.
    std::uint64_t bytesSent = 0;
};

}  // namespace

class Writer::Thread {
public:
    Thread(const Limits& limits, Listener listener) : m_limits(limits), m_listener(std::move(listener)) {}

    ~Thread() { stop(); }

    void start() {
        m_thread = std::thread([this, guard = asio::make_work_guard(m_io)] { m_io.run(); });
        if (m_listener.syncSave) m_diskThread = std::thread([this] { syncWhenAsked(); });
    }

    /// What still waits for the disk is lost, and the sockets that it would have opened are closed.
    void stop() {
        {
            const std::lock_guard lock(m_disk.mutex);
            m_disk.stopping = true;
        }
        m_disk.wake.notify_all();
        if (m_diskThread.joinable()) m_diskThread.join();
        m_io.stop();
        if (m_thread.joinable()) m_thread.join();
        for (const Batch& batch : std::exchange(m_awaiting, {})) {
            for (const Op& op : batch.ops) {
                if (op.kind == Op::Kind::Open) ::close(op.socketOrFrame);
            }
        }
    }

    void post(Batch batch) {
        asio::post(m_io, [this, batch = std::move(batch)]() mutable { arrive(std::move(batch)); });
    }

    void sync(const std::function<void()>& task) {
        std::packaged_task<void()> job([&] {
            if (task) task();
        });
        std::future<void> done = job.get_future();
        asio::post(m_io, [this, job = std::move(job)]() mutable {
            if (m_awaiting.empty()) return job();
            m_afterAwaiting.push_back(std::move(job));
        });
        done.get();
    }

    void changePace(const std::function<void(Pace&)>& change) {
        change(m_pace);
        if (m_pace.held) return;
        for (const auto& [id, outgoing] : m_outgoing) {
            if (!outgoing.queue.empty()) m_unwritten.insert(id);
        }
        flushAll();
    }

    Traffic traffic() const {
        Traffic traffic = m_traffic;
        for (const auto& [id, outgoing] : m_outgoing) {
            traffic.heldBytes += *outgoing.unsent;
            if (!m_pace.held) traffic.waiting += outgoing.queue.size();
        }
        return traffic;
    }

    std::pair<std::uint64_t, bool> traffic(ConnectionId id) const {
        const auto found = m_outgoing.find(id);
        if (found == m_outgoing.end()) return {0, false};
        return {found->second.bytesSent, !m_pace.held && !found->second.queue.empty()};
    }

private:
    /// A batch is taken once the commits made before it was handed over are on the disk, after those handed before
    /// it. Meanwhile the frames already taken go on being written.
    void arrive(Batch batch) {
        if (m_awaiting.empty() && (batch.commits <= m_synced || !m_listener.syncSave)) return take(batch);
        const std::uint64_t commits = batch.commits;
        m_awaiting.push_back(std::move(batch));
        {
            const std::lock_guard lock(m_disk.mutex);
            m_disk.wanted = std::max(m_disk.wanted, commits);
        }
        m_disk.wake.notify_one();
    }

    /// The disk's thread has put the save's first `commits` there.
    void synced(std::uint64_t commits) {
        m_synced = std::max(m_synced, commits);
        while (!m_awaiting.empty() && m_awaiting.front().commits <= m_synced) {
            const Batch batch = std::move(m_awaiting.front());
            m_awaiting.pop_front();
            take(batch);
        }
        if (!m_awaiting.empty()) return;
        for (std::packaged_task<void()>& job : std::exchange(m_afterAwaiting, {})) job();
    }

    /// On a thread of its own, so that writing what is on the disk already never waits for it. One sync holds every
    /// commit made before it, so that the batches handed over while it lasts wait for one more at most. A disk that
    /// fails holds everything that waits for it back until it works again.
    void syncWhenAsked() {
        std::unique_lock lock(m_disk.mutex);
        for (bool told = false;;) {
            m_disk.wake.wait(lock, [&] { return m_disk.stopping || m_disk.wanted > m_disk.synced; });
            if (m_disk.stopping) return;
            lock.unlock();
            const std::optional<std::uint64_t> commits = m_listener.syncSave();
            lock.lock();
            if (commits) {
                told = false;
                m_disk.synced = std::max(m_disk.synced, *commits);
                asio::post(m_io, [this, commits = *commits] { synced(commits); });
                continue;
            }
            if (!std::exchange(told, true)) spdlog::warn("server: cannot sync the save; its replies wait");
            m_disk.wake.wait_for(lock, kRetry, [&] { return m_disk.stopping; });
        }
    }

    /// Whatever the batch asks, in order; then the frames that are due go out, the replies before the lines of chat
    /// that wait for their moment.
    void take(const Batch& batch) {
        std::size_t opened = 0;
        for (const Op& op : batch.ops) {
            switch (op.kind) {
                case Op::Kind::Open: open(op.id, op.socketOrFrame, batch.counts[opened++]); break;
                case Op::Kind::Send:
                    queue(op.id, batch.frames[static_cast<std::size_t>(op.socketOrFrame)], op.droppable);
                    break;
                case Op::Kind::Close: close(op.id); break;
            }
        }
        flushAll();
    }

    /// A connection that cannot be written to is closed.
    void open(ConnectionId id, int copy, const std::shared_ptr<Unsent>& count) {
        if (m_outgoing.try_emplace(id, m_io, count).first->second.take(copy)) return;
        m_outgoing.erase(id);
        m_listener.broken(id);
    }

    void queue(ConnectionId id, const std::shared_ptr<const std::string>& frame, bool droppable) {
        Outgoing* outgoing = find(id);
        if (!outgoing) return;
        Clock::time_point due = Clock::now() + m_pace.delay;
        if (droppable) {
            // Lines of chat gather for a moment, so that a busy channel costs a write for several of them.
            due = Clock::time_point(((due.time_since_epoch() + kGathering) / kGathering) * kGathering);
        } else {
            // Nothing else waits behind them.
            for (QueuedFrame& queued : outgoing->queue) queued.due = std::min(queued.due, due);
            outgoing->timer.cancel();
        }
        if (droppable) outgoing->droppableBytes += frame->size();
        outgoing->queue.push_back({due, frame, 0, droppable});
        if (outgoing->droppableBytes > m_limits.unreadChatBytes) dropOldest(id, *outgoing);
        if (!droppable || !outgoing->gathering) m_unwritten.insert(id);
    }

    void close(ConnectionId id) {
        Outgoing* outgoing = find(id);
        if (!outgoing) return;
        if (!m_pace.held) writeDue(id, *outgoing);
        m_unwritten.erase(id);
        m_gathered.erase(id);
        m_dueLines.erase(id);
        m_outgoing.erase(id);
    }

    void flushAll() {
        for (ConnectionId id : std::exchange(m_unwritten, {})) flush(id);
    }

    /// Writes every frame that is due, and arranges for the rest.
    void flush(ConnectionId id) {
        Outgoing* outgoing = find(id);
        if (!outgoing || outgoing->writeScheduled || m_pace.held) return;
        const asio::error_code error = writeDue(id, *outgoing);
        if (error && error != asio::error::would_block) {
            m_outgoing.erase(id);
            m_listener.broken(id);
            return;
        }
        if (outgoing->queue.empty()) return;
        if (!error && m_pace.bytesPerWrite == 0 && outgoing->queue.front().droppable)
            return gather(id, outgoing->queue.front().due);

        outgoing->writeScheduled = true;
        const auto resume = [this, id](asio::error_code) {
            if (Outgoing* stillOpen = find(id)) stillOpen->writeScheduled = false;
            flush(id);
        };
        if (error) return outgoing->socket.async_wait(tcp::socket::wait_write, resume);
        outgoing->timer.expires_at(std::max(outgoing->queue.front().due, Clock::now() + kPauseBetweenPieces));
        outgoing->timer.async_wait(resume);
    }

    /// The due frames in as few writes as the socket takes; would_block when it took less than all of them.
    asio::error_code writeDue(ConnectionId id, Outgoing& outgoing) {
        const Clock::time_point now = Clock::now();
        for (;;) {
            std::array<iovec, kFramesPerWrite> pieces;
            std::size_t count = 0;
            std::size_t size = 0;
            for (const QueuedFrame& frame : outgoing.queue) {
                if (count == pieces.size() || frame.due > now) break;
                std::size_t length = frame.unwritten();
                if (m_pace.bytesPerWrite > 0) length = std::min(length, m_pace.bytesPerWrite - size);
                pieces[count++] = {const_cast<char*>(frame.bytes->data() + frame.written), length};
                size += length;
                if (m_pace.bytesPerWrite > 0 && size == m_pace.bytesPerWrite) break;
            }
            if (count == 0) return {};
            msghdr message{};
            message.msg_iov = pieces.data();
            message.msg_iovlen = count;
            const ssize_t written = ::sendmsg(outgoing.socket.native_handle(), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return asio::error::would_block;
                return {errno, asio::system_category()};
            }
            strikeWritten(id, outgoing, static_cast<std::size_t>(written));
            // A split write, or a socket that took less, waits for its moment.
            if (m_pace.bytesPerWrite > 0) return {};
            if (static_cast<std::size_t>(written) < size) return asio::error::would_block;
        }
    }

    /// Lines of chat that wait to go together are written when their moment comes, by one timer for every connection.
    void gather(ConnectionId id, Clock::time_point due) {
        find(id)->gathering = true;
        m_gathered.insert(id);
        if (m_gatheringDue && *m_gatheringDue <= due) return;
        m_gatheringDue = due;
        m_gathering.expires_at(due);
        m_gathering.async_wait([this](asio::error_code error) {
            if (error) return;  // Set for an earlier moment, which writes these too.
            m_gatheringDue.reset();
            const bool writing = !m_dueLines.empty();
            m_dueLines.merge(m_gathered);
            m_gathered.clear();
            if (!writing) writeDueLines();
        });
    }

    /// A share of work at a time, so that the frames handed over meanwhile, replies among them, go out in between.
    void writeDueLines() {
        for (const Clock::time_point begun = Clock::now();
             !m_dueLines.empty() && Clock::now() - begun < m_limits.workPerTurn;) {
            const ConnectionId id = m_dueLines.extract(m_dueLines.begin()).value();
            if (Outgoing* outgoing = find(id)) outgoing->gathering = false;
            flush(id);
        }
        if (!m_dueLines.empty()) asio::post(m_io, [this] { writeDueLines(); });
    }

    /// Drops the oldest droppable frames, but none that is begun, until the rest fit.
    void dropOldest(ConnectionId id, Outgoing& outgoing) {
        std::deque<QueuedFrame>& queue = outgoing.queue;
        std::size_t dropped = 0;
        // The front one may be written in part.
        for (auto frame = queue.begin() + 1;
             frame < queue.end() && outgoing.droppableBytes > m_limits.unreadChatBytes;) {
            if (!frame->droppable) {
                ++frame;
                continue;
            }
            outgoing.droppableBytes -= frame->unwritten();
            dropped += frame->unwritten();
            ++m_traffic.dropped;
            frame = queue.erase(frame);
        }
        release(id, outgoing, dropped);
    }

    void strikeWritten(ConnectionId id, Outgoing& outgoing, std::size_t size) {
        outgoing.bytesSent += size;
        const std::size_t all = size;
        std::deque<QueuedFrame>& queue = outgoing.queue;
        while (!queue.empty() && size >= queue.front().unwritten()) {
            size -= queue.front().unwritten();
            if (queue.front().droppable) outgoing.droppableBytes -= queue.front().unwritten();
            queue.pop_front();
            ++m_traffic.sent;
        }
        if (!queue.empty() && size > 0) {
            // Begun, it is no longer dropped.
            if (queue.front().droppable) outgoing.droppableBytes -= queue.front().unwritten();
            queue.front().droppable = false;
            queue.front().written += size;
        }
        release(id, outgoing, all);
    }

    /// Counts bytes as no longer unsent; a connection that has fallen to half the limit may be heard again.
    void release(ConnectionId id, Outgoing& outgoing, std::size_t size) {
        if (size == 0) return;
        const std::size_t before = outgoing.unsent->fetch_sub(size);
        const std::size_t half = m_limits.unreadBytes / 2;
        if (before > half && before - size <= half) m_listener.relieved(id);
    }

    Outgoing* find(ConnectionId id) {
        const auto found = m_outgoing.find(id);
        return found == m_outgoing.end() ? nullptr : &found->second;
    }

    Limits m_limits;
    Listener m_listener;
    Pace m_pace;
    asio::io_context m_io;
    std::map<ConnectionId, Outgoing> m_outgoing;
    std::set<ConnectionId> m_unwritten;  ///< Sent something since they were last written to.
    asio::steady_timer m_gathering{m_io};
    std::set<ConnectionId> m_gathered;  ///< Whose lines of chat wait for the gathering's moment.
    std::set<ConnectionId> m_dueLines;  ///< Whose lines' moment has come, and are still to be written.
    std::optional<Clock::time_point> m_gatheringDue;
    Traffic m_traffic;
    std::uint64_t m_synced = 0;                               ///< Of the save's commits, those on the disk.
    std::deque<Batch> m_awaiting;                             ///< Handed over, in order, and waiting for the disk.
    std::vector<std::packaged_task<void()>> m_afterAwaiting;  ///< Tasks of `sync` handed after them.
    /// Shared with the disk's thread.
    struct {
        std::mutex mutex;
        std::condition_variable wake;
        std::uint64_t wanted = 0;  ///< Commits that batches wait for.
        std::uint64_t synced = 0;
        bool stopping = false;
    } m_disk;
    std::thread m_diskThread;
    std::thread m_thread;
};

Writer::Writer(const Limits& limits, Listener listener)
    : m_thread(std::make_unique<Thread>(limits, std::move(listener))) {}

Writer::~Writer() {
    stop();
    // Sockets handed over and never taken.
    for (const Op& op : m_batch.ops) {
        if (op.kind == Op::Kind::Open) ::close(op.socketOrFrame);
    }
}

void Writer::start() {
    m_thread->start();
}

void Writer::stop() {
    m_thread->stop();
}

std::shared_ptr<Writer::Unsent> Writer::open(ConnectionId id, int socket) {
    auto count = std::make_shared<Unsent>(0);
    m_batch.ops.push_back({.kind = Op::Kind::Open, .id = id, .socketOrFrame = ::dup(socket)});
    m_batch.counts.push_back(count);
    return count;
}

void Writer::send(ConnectionId id, const std::shared_ptr<const std::string>& frame, bool droppable) {
    // A line for many sessions is one frame in the batch.
    if (m_batch.frames.empty() || m_batch.frames.back() != frame) m_batch.frames.push_back(frame);
    m_batch.ops.push_back({.kind = Op::Kind::Send,
                           .droppable = droppable,
                           .id = id,
                           .socketOrFrame = static_cast<int>(m_batch.frames.size() - 1)});
}

void Writer::close(ConnectionId id) {
    m_batch.ops.push_back({.kind = Op::Kind::Close, .id = id});
}

void Writer::hand(std::uint64_t commits) {
    if (m_batch.ops.empty()) return;
    m_batch.commits = commits;
    m_thread->post(std::exchange(m_batch, {}));
}

void Writer::sync(const std::function<void()>& task) {
    m_thread->sync(task);
}

void Writer::changePace(const std::function<void(Pace&)>& change) {
    m_thread->changePace(change);
}

Traffic Writer::traffic() const {
    return m_thread->traffic();
}

std::pair<std::uint64_t, bool> Writer::traffic(ConnectionId id) const {
    return m_thread->traffic(id);
}

}  // namespace qan::server
