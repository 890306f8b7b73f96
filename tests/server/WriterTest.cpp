// The gateway's writer on socket pairs, with a disk whose syncs the test holds: frames wait for the commits made before
// they were handed over, in the order they were sent, while what was handed before goes on being written.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>

#include "transport/Writer.h"

namespace qan::test {
namespace {

using namespace server;
using namespace std::chrono_literals;

/// Its syncs last until the test lets them through, and then hold the commits that it names.
class HeldDisk {
public:
    std::optional<std::uint64_t> sync() {
        std::unique_lock lock(m_mutex);
        ++m_asked;
        m_changed.notify_all();
        // Should a test end early, the writer may still stop.
        if (!m_changed.wait_for(lock, 10s, [&] { return m_through > 0; })) return std::nullopt;
        return m_through;
    }

    void letThrough(std::uint64_t commits) {
        const std::lock_guard lock(m_mutex);
        m_through = commits;
        m_changed.notify_all();
    }

    bool awaitAsked() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 5s, [&] { return m_asked > 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_asked = 0;
    std::uint64_t m_through = 0;
};

struct SocketPair {
    SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0); }
    ~SocketPair() {
        ::close(ends[0]);
        ::close(ends[1]);
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    /// What the peer reads within the time.
    std::string read(std::chrono::milliseconds time) const {
        std::string bytes;
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            pollfd readable{ends[1], POLLIN, 0};
            if (::poll(&readable, 1, 5) <= 0) continue;
            std::array<char, 256> block;
            const ssize_t size = ::read(ends[1], block.data(), block.size());
            if (size > 0) bytes.append(block.data(), static_cast<std::size_t>(size));
        }
        return bytes;
    }

    int ends[2] = {-1, -1};
};

std::shared_ptr<const std::string> frame(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

TEST(ServerWriter, FramesWaitInOrderForTheDiskWhileWhatWasHandedBeforeIsWritten) {
    HeldDisk disk;
    Writer writer(
        Limits(),
        {.relieved = [](ConnectionId) {}, .broken = [](ConnectionId) {}, .syncSave = [&] { return disk.sync(); }});
    writer.start();
    const SocketPair asker;
    const SocketPair listener;
    const std::map<ConnectionId, std::shared_ptr<Writer::Unsent>> unsent = {{1, writer.open(1, asker.ends[0])},
                                                                            {2, writer.open(2, listener.ends[0])}};
    // As the gateway does, counted before it is sent.
    const auto send = [&](ConnectionId id, const std::string& bytes, bool droppable) {
        *unsent.at(id) += bytes.size();
        writer.send(id, frame(bytes), droppable);
    };
    // A line of chat, which gathers for a moment, and then a reply that waits for a commit.
    send(2, "line", true);
    writer.hand(0);
    send(1, "changed,", false);
    writer.hand(1);
    ASSERT_TRUE(disk.awaitAsked());
    // Handed after it, this waits behind it, although it waits for no commit of its own.
    send(1, "read", false);
    writer.hand(0);
    auto caughtUp = std::async(std::launch::async, [&] { writer.sync(); });

    EXPECT_EQ(listener.read(100ms), "line") << "written while the sync lasts";
    EXPECT_EQ(asker.read(50ms), "") << "written before its commit is on the disk";
    EXPECT_EQ(caughtUp.wait_for(0s), std::future_status::timeout) << "caught up with frames that still wait";

    disk.letThrough(1);
    EXPECT_EQ(caughtUp.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(asker.read(50ms), "changed,read");
    writer.stop();
}

}  // namespace
}  // namespace qan::test
