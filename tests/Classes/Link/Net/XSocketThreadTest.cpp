/*
 * Exercises the client's link against a gateway in the test process, with a clock that the tests
 * move by hand. A send goes out on the link's own threads, replies and pushes are queued as they
 * arrive, and frames run by the test hand them to the fixture, which is the link's delegate and
 * records payloads, headers, abandoned serials and notifications. Waits that run frames are used
 * where something must be delivered, and waits that run none where the queue must stay as it is.
 * Many tests then stop, purge or time out the link at a chosen moment and check which requests are
 * kept, abandoned or sent again.
 */
#include "Net/XSocketThread.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <thread>

#include "Commands.h"
#include "Net/NetEvents.h"
#include "Net/NetSettings.h"
#include "Net/ODSocket.h"
#include "Net/XSocketDelegate.h"
#include "Net/XSocketRevThread.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "support/LinkFixture.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// How long a frame delivers pushes for, once it has delivered the replies and what came before them.
constexpr auto kFrameBudget = std::chrono::milliseconds(4);

/// More than the sockets' buffers hold.
constexpr size_t kBlockingSize = 32 * 1024 * 1024;

/// A port that takes one connection and never reads from it; a second connect hangs.
class DeafPeer {
public:
    // The address names no port, so the system picks a free one; getsockname reads it back, and
    // the settings then steer the next connect here.
    DeafPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(m_socket, generic, size), 0);
        // The system completes the first connect by itself, without an accept, and the queue of
        // length 0 leaves no room for another.
        EXPECT_EQ(listen(m_socket, 0), 0);
        EXPECT_EQ(getsockname(m_socket, generic, &size), 0);
        NetSettings::sharedInstance().socketPort = ntohs(address.sin_port);
    }
    ~DeafPeer() { close(m_socket); }

    /// Takes the connection that waits and drops it with a reset.
    void reset() const {
        const int accepted = accept(m_socket, nullptr, nullptr);
        // Lingering for zero seconds makes close send a reset instead of an orderly end.
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(accepted, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(accepted);
    }

private:
    const int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

// The length is the header's last field, after 16 other bytes, and counts the header's own 20: a
// claim of 20 means no body. The zeros also make the serial 0.
std::string headerClaiming(int32_t length) {
    XOutputStream header;
    header.writeData(std::string(16, '\0'));
    header.writeInt(length);
    return {header.getStreamData().begin(), header.getStreamData().end()};
}

class Link : public LinkFixture, public XSocketDelegate {
protected:
    // Registers as delegate before any test sends, and counts each notification by name.
    Link() {
        XSocketRevThread::getInst().setDelegate(this);
        for (const char* name :
             {kSocketConnectSucNotify, kSocketConnectFailNotify, kRequestTimeoutNotify, kRevSegmentInTimeOutNotify}) {
            m_watches.push_back(NotificationCenter::sharedInstance().observe(name, [this, name] { ++m_posts[name]; }));
        }
    }

    void dispatch(QNSegment& segment) override {
        // Serial 0 marks a push; only pushes are made slow, so a test can exhaust a frame's budget
        // with them.
        if (segment.serial() == 0) std::this_thread::sleep_for(m_pushCost);
        // The unread tail of the input, which leaves out the prefix already consumed.
        const ByteSpan payload = segment.input().getStreamData().last(segment.input().remaining());
        m_payloads.emplace_back(payload.begin(), payload.end());
        m_headers.push_back(segment.header());
    }
    void abandon(int32_t serial) override { m_abandoned.push_back(serial); }

    static XSocketThread& link() { return XSocketThread::getInst(); }

    static QNSegment frame(std::string_view payload = {}) {
        QNSegment segment;
        segment.initOutputSegment(kSignin, {});
        segment.output().writeData(payload);
        return segment;
    }

    static int32_t send(std::string_view payload = {}) { return link().sendInNewThread(frame(payload)); }
    // A serial of 0 makes the answer a push; any other ties it to the request with that number.
    static server::Response answer(int32_t serial, std::string payload) {
        return {{48, 52}, std::move(payload), true, serial};
    }
    void reply(int32_t serial, std::string payload = {}) { serverSends(answer(serial, std::move(payload))); }
    static std::string pushes(size_t count) {
        std::string bytes;
        const std::string push = frameBytes(answer(0, "push"));
        for (size_t pushed = 0; pushed < count; ++pushed) bytes += push;
        return bytes;
    }
    /// Pushes, then the reply to the request.
    static std::string pushesThenReply(size_t count, int32_t serial) {
        return pushes(count) + frameBytes(answer(serial, "reply"));
    }
    bool delivered(const std::string& payload) const { return std::ranges::count(m_payloads, payload) > 0; }

    // Waits for the exact count, so a surplus delivery makes the wait fail instead of passing
    // unnoticed.
    bool awaitDelivered(size_t count) {
        return runUntil([&] { return m_payloads.size() == count; });
    }
    bool awaitPosts(const char* name, int count) {
        return runUntil([&] { return m_posts[name] == count; });
    }
    // Runs no frames, so what the threads have queued is still undelivered when this returns. A
    // connected link has two threads; a hangup by the server leaves one, and stop leaves none.
    bool awaitThreads(int count) const {
        return waitUntil([&] { return threadCount() == m_restingThreads + count; });
    }

    /// Lets the request that has just been sent go unanswered.
    bool timeOut() {
        // Moves the clock on every try, so a try that comes before the request has begun to wait
        // is just followed by another.
        return waitUntil([] {
            pass(kRequestTimeout);
            return link().isTimedOut();
        });
    }

    /// Milliseconds of processor time that the process uses while this thread sleeps for 300.
    static long processorTimeAtRest() {
        // std::clock adds up the time of all threads, so a link thread that spins shows up
        // although this one sleeps. A full core would give about 300, and the tests allow less
        // than 30.
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return (std::clock() - start) * 1000 / CLOCKS_PER_SEC;
    }

    // Taken before the constructor's body and before any send, so it is the baseline for
    // awaitThreads.
    const int m_restingThreads = threadCount();
    std::chrono::microseconds m_pushCost{0};
    std::vector<Subscription> m_watches;
    std::map<std::string, int> m_posts;
    std::vector<std::string> m_payloads;
    std::vector<QNSegment::Header> m_headers;
    std::vector<int32_t> m_abandoned;
};

TEST_F(Link, NumbersRequestsAcrossAPurgeAndAwaitsNoReplyToSerialZero) {
    const int32_t first = send();
    EXPECT_EQ(awaitRequest(1).serial, first);
    XSocketThread::purgeInst();

    link().sendInNewThread(frame(), 0);
    EXPECT_EQ(awaitRequest(2).serial, 0);
    pass(1000);
    // A request with serial 0 expects no reply, so no amount of silence counts as a timeout.
    EXPECT_FALSE(link().isTimedOut());

    startEchoing();
    // Numbering goes on after the purge, and the request with serial 0 has used up no number.
    EXPECT_EQ(send(), first + 1);
    EXPECT_TRUE(awaitDelivered(1));
}

TEST_F(Link, JoinsSplitFramesAndGunzips) {
    startEchoing();
    // With three bytes per write, even a 20-byte header arrives in at least seven pieces.
    m_gateway.run([this] { m_gateway.changePace([](server::Pace& pace) { pace.bytesPerWrite = 3; }); });
    const std::string large(5000, 'z');
    send("small");
    send(large);
    ASSERT_TRUE(awaitDelivered(2));
    EXPECT_THAT(m_payloads, ElementsAre("small", large));
    EXPECT_EQ(m_headers[1].isCompressed, 1);
}

TEST_F(Link, DeliversCoalescedFramesInOrder) {
    startEchoing();
    // The gateway holds its answers back until all three requests are in, so that they leave
    // together.
    m_gateway.run([this] { m_gateway.changePace([](server::Pace& pace) { pace.held = true; }); });
    for (const char* payload : {"a", "b", "c"}) send(payload);
    awaitRequest(3);
    m_gateway.run([this] { m_gateway.changePace([](server::Pace& pace) { pace.held = false; }); });

    // The receive thread ends only after it has queued all three, and they outlive the connection.
    serverHangsUp();
    ASSERT_TRUE(awaitThreads(1));
    ASSERT_TRUE(awaitDelivered(3));
    EXPECT_THAT(m_payloads, ElementsAre("a", "b", "c"));
    EXPECT_FALSE(link().isBusy());
}

TEST_F(Link, TimesOutOnSilenceWhichAReplyBreaksButNoPushNorAFrameWithoutABody) {
    const int32_t first = send();
    send();
    awaitRequest(2);
    pass(15);
    reply(first, "reply");
    ASSERT_TRUE(awaitDelivered(1));
    // The second request is now 34.9 seconds old, but only 19.9 have passed since the reply.
    pass(19.9f);
    EXPECT_EQ(m_posts[kRequestTimeoutNotify], 0) << "the reply restarted the other's wait";

    reply(0, "push");
    ASSERT_TRUE(awaitDelivered(2));
    // Neither header has room for a body: 20 is the header alone and -1 is less than that. They
    // must be neither delivered nor taken as a sign of life.
    serverSendsBytes(headerClaiming(20) + headerClaiming(-1));
    serverHangsUp();
    ASSERT_TRUE(awaitThreads(1));
    // 19.9 + 0.2 makes 20.1 seconds since the reply. Had the push or the bare headers restarted
    // the wait, nothing would be posted yet.
    pass(0.2f);
    EXPECT_EQ(m_posts[kRequestTimeoutNotify], 1) << "a server that only pushes does not hide its silence";
    pass(100);
    // The timeout is announced once, not again for as long as it lasts.
    EXPECT_EQ(m_posts[kRequestTimeoutNotify], 1);
    EXPECT_THAT(m_payloads, ElementsAre("reply", "push"));
}

TEST_F(Link, AFrameDeliversWhatItsBudgetAllowsButNeverLessThanTheRepliesAndWhatCameBeforeThem) {
    // 200 pushes of at least 100 microseconds take 20 milliseconds, five times the budget.
    m_pushCost = std::chrono::microseconds(100);
    constexpr size_t kPushes = 200;
    const int32_t serial = send();
    awaitRequest(1);
    ASSERT_TRUE(awaitPosts(kSocketConnectSucNotify, 1));
    pass(0);
    const auto arrive = [this](const std::string& frames) {
        // Counts the bytes the link has read and runs no frame, so everything is queued before the
        // measured frame starts.
        const uint64_t before = link().liveSocket()->bytesHandled();
        serverSendsBytes(frames);
        return waitUntil([&] { return link().liveSocket()->bytesHandled() == before + frames.size(); });
    };
    ASSERT_TRUE(arrive(pushes(kPushes)));
    // However long a push takes on a busy machine, the frame goes on until its budget is spent, and all of them
    // take longer than that.
    const auto frameStart = std::chrono::steady_clock::now();
    pass(0);
    EXPECT_GE(std::chrono::steady_clock::now() - frameStart, kFrameBudget) << m_payloads.size() << " delivered";
    EXPECT_LT(m_payloads.size(), kPushes) << "less than takes longer than the budget";

    ASSERT_TRUE(arrive(pushesThenReply(kPushes, serial)));
    pass(0);
    // One frame delivers the rest of the first batch, the whole second batch and the reply, 401 in
    // all. The reply comes last, so everything before it must go out too, whatever the budget.
    ASSERT_EQ(m_payloads.size(), 2 * kPushes + 1);
    EXPECT_EQ(m_payloads.back(), "reply");
    EXPECT_FALSE(link().isBusy());
}

TEST_F(Link, AFloodOfPushesWaitsInABoundedQueueAndHidesNoReplyForLong) {
    // Each push has a header of 20 bytes, so 20,000 of them take over 400,000 bytes, more than six
    // times this limit.
    NetSettings::sharedInstance().mostQueuedBytes = 64 * 1024;
    constexpr size_t kPushes = 20'000;
    const int32_t serial = send();
    awaitRequest(1);
    const std::string frames = pushesThenReply(kPushes, serial);
    serverSendsBytes(frames);
    ASSERT_TRUE(waitUntil([] { return link().waitsForTheGame(); }));
    EXPECT_LT(link().liveSocket()->bytesHandled(), frames.size() / 2) << "the link reads no more than it can hold";

    // Between frames the link reads what it has room for, as it would while a frame is drawn.
    int frameCount = 0;
    while (!delivered("reply")) {
        // Each frame lasts a thirtieth of a second, so this bound means the reply must arrive
        // within one request timeout.
        ASSERT_LT(++frameCount, 30 * kRequestTimeout) << m_payloads.size() << " delivered";
        // Lets the link fill its queue or read the last byte before the next frame, so the number
        // of frames does not depend on how fast its thread runs.
        ASSERT_TRUE(waitUntil(
            [&] { return link().waitsForTheGame() || link().liveSocket()->bytesHandled() == frames.size(); }));
        pass(1.0f / 30);
    }
    EXPECT_EQ(m_posts[kRequestTimeoutNotify], 0);
    ASSERT_TRUE(awaitDelivered(kPushes + 1));
}

TEST_F(Link, DropsWithAWarningFramesUnderSerialsNeverSentAndStillTimesOut) {
    // Atomic because the line may be logged on a link thread while this one polls.
    std::atomic<int> warnings = 0;
    const Subscription listening = log::listen([&](log::Level level, std::string_view line) {
        // Tied to the wording of the log message: if that changes, the count stays 0 and the wait
        // below fails.
        if (level == log::Level::Warn && line.find("was never sent") != std::string_view::npos) ++warnings;
    });
    const int32_t serial = send();
    awaitRequest(1);
    pass(15);
    // The next number to be given out, a negative one and the largest possible.
    for (const int32_t never : {serial + 1, -7, std::numeric_limits<int32_t>::max()}) reply(never, "to no one");
    ASSERT_TRUE(waitUntil([&] { return warnings == 3; }));
    // 15 + 5.1 seconds is just past the limit, so none of the three frames has restarted the wait.
    pass(5.1f);
    EXPECT_EQ(m_posts[kRequestTimeoutNotify], 1);
    EXPECT_THAT(m_payloads, IsEmpty());
}

TEST_F(Link, RefusesSendsWhileTimedOutThenSendsTheSameBytesAgain) {
    const int32_t serial = send("once");
    awaitRequest(1);
    ASSERT_TRUE(timeOut());
    // A refused send returns 0 and uses up no number: the login below still gets serial + 1.
    EXPECT_EQ(send("refused"), 0);
    EXPECT_FALSE(link().sendInNewThread(frame("refused"), 0));
    EXPECT_FALSE(link().reRequestPendings());

    // The recovery's own request times out too. It is dropped, and the first is still kept.
    link().resumeRequest();
    EXPECT_EQ(send("login"), serial + 1);
    EXPECT_EQ(awaitRequest(2).payload, "login");
    ASSERT_TRUE(timeOut());
    // The login went out over the first connection; a timeout by itself does not make the link
    // connect again.
    EXPECT_EQ(m_posts[kSocketConnectSucNotify], 1);

    startEchoing();
    link().resumeRequest();
    // Only the login is given up. The first request stays kept through this second timeout and
    // through the stop that follows.
    EXPECT_THAT(m_abandoned, ElementsAre(serial + 1));
    link().stop();
    EXPECT_TRUE(link().reRequestPendings());
    // The first call has already sent everything that was kept, so nothing is left for this one.
    EXPECT_FALSE(link().reRequestPendings());
    ASSERT_TRUE(runUntil([] { return !link().isBusy(); }));
    EXPECT_THAT(m_payloads, ElementsAre("once"));
    // The repeat carries its old serial, so the reply matches the original request.
    EXPECT_EQ(m_headers.at(0).serial, serial);
    EXPECT_EQ(m_posts[kSocketConnectSucNotify], 2);
}

TEST_F(Link, LateRepliesEndTheTimeOutAndNoneOfTheirRequestsIsSentAgain) {
    const int32_t serials[] = {send("a"), send("b"), send("c")};
    awaitRequest(3);
    ASSERT_TRUE(timeOut());
    reply(serials[0], "a");
    reply(serials[2], "c");
    ASSERT_TRUE(awaitDelivered(2));
    // Two late replies, but only one notification is expected.
    EXPECT_TRUE(awaitPosts(kRevSegmentInTimeOutNotify, 1));

    startEchoing();
    EXPECT_TRUE(link().reRequestPendings());
    ASSERT_TRUE(runUntil([] { return !link().isBusy(); }));
    // Only "b" was still unanswered; a repeat of "a" or "c" would be echoed and appear here again.
    EXPECT_THAT(m_payloads, ElementsAre("a", "c", "b"));
}

TEST_F(Link, ARequestIsPendingBeforeItsWriteEndsAndStopEndsTheWrite) {
    const DeafPeer peer;
    // The peer never reads, so this write blocks once the buffers are full. The request must count
    // as pending by then, or it could not time out.
    send(std::string(kBlockingSize, 'x'));
    EXPECT_TRUE(timeOut());
    link().stop();
    EXPECT_TRUE(awaitThreads(0));
}

TEST_F(Link, AWriteToAConnectionThatThePeerDroppedFailsWithoutASignal) {
    const DeafPeer peer;
    ODSocket socket;
    ASSERT_TRUE(socket.Connect(kSocketIp, NetSettings::sharedInstance().socketPort));
    peer.reset();
    const std::vector<uint8_t> bytes(100, 1);
    // The reset may take a moment to arrive; every write after it meets a closed connection.
    ASSERT_TRUE(waitUntil([&] { return !socket.Send(bytes); }));
    // Writing again after the first failure is the case that raises SIGPIPE, which by default
    // would end the whole test process.
    EXPECT_FALSE(socket.Send(bytes));
    EXPECT_FALSE(socket.Send(bytes));
}

TEST_F(Link, AfterThePeerClosesRequestsTimeOutAndTheRetryConnectsAnew) {
    // Opens the connection without leaving a request that awaits a reply.
    link().sendInNewThread(frame(), 0);
    awaitRequest(1);
    // The header promises 100 bytes, but only 20 + 9 arrive before the connection ends.
    serverSendsBytes(headerClaiming(100) + "cut short");
    serverHangsUp();
    ASSERT_TRUE(awaitThreads(1));

    // Goes to a connection the server has already closed, so the only sign of the loss is the
    // timeout.
    send("lost");
    ASSERT_TRUE(timeOut());
    startEchoing();
    link().resumeRequest();
    link().reRequestPendings();
    ASSERT_TRUE(awaitDelivered(1));
    EXPECT_THAT(m_payloads, ElementsAre("lost"));
}

TEST_F(Link, AnOversizeFrameEndsTheConnection) {
    send();
    awaitRequest(1);
    serverSendsBytes(headerClaiming(QNSegment::kMaxLength + 1));
    // The server does not hang up here, so the count reaches 0 only if the link closes the
    // connection itself.
    EXPECT_TRUE(runUntil([this] { return connectionCount() == 0; }));
    EXPECT_TRUE(timeOut());
    EXPECT_THAT(m_payloads, IsEmpty());
}

TEST_F(Link, ARefusedConnectAbandonsItsRequestsAndTheNextSendConnects) {
    m_gateway.run([this] { m_gateway.setListening(false); });
    link().sendInNewThread(frame(), 0);
    const int32_t serial = send("first try");
    ASSERT_TRUE(awaitPosts(kSocketConnectFailNotify, 1));
    // The request with serial 0 fails as well but is not reported, since nobody awaits its reply.
    EXPECT_THAT(m_abandoned, ElementsAre(serial));
    pass(100);
    // Abandoned requests are no longer pending, so later silence has nothing to time out.
    EXPECT_FALSE(link().isTimedOut());

    m_gateway.run([this] { m_gateway.setListening(true); });
    send("second try");
    EXPECT_EQ(awaitRequest(1).payload, "second try");
}

TEST_F(Link, StopEndsAConnectThatHangsAndPostsNothing) {
    const DeafPeer peer;
    // Takes the peer's only place, so the link's own connect neither succeeds nor fails.
    ODSocket other;
    ASSERT_TRUE(other.Connect(kSocketIp, NetSettings::sharedInstance().socketPort));
    const int32_t serial = send();
    EXPECT_LT(processorTimeAtRest(), 30);
    link().stop();
    EXPECT_THAT(m_abandoned, ElementsAre(serial));
    pass(100);
    // Holds only because nothing above has looked up a name in m_posts: even reading with [] would
    // add an entry.
    EXPECT_THAT(m_posts, IsEmpty());
    EXPECT_TRUE(awaitThreads(0));
}

TEST_F(Link, StopAfterAFailedConnectPostsNothingAndTheNextSendConnects) {
    m_gateway.run([this] { m_gateway.setListening(false); });
    const int32_t serial = send("refused");
    // The failure is known by now but not yet posted, as posting takes a frame. Stop must drop it,
    // or the frame below would announce it.
    ASSERT_TRUE(awaitThreads(0)) << "the send thread gives up before any frame has run";
    link().stop();
    EXPECT_THAT(m_abandoned, ElementsAre(serial));
    pass(0);
    EXPECT_THAT(m_posts, IsEmpty());

    m_gateway.run([this] { m_gateway.setListening(true); });
    startEchoing();
    send("accepted");
    ASSERT_TRUE(awaitDelivered(1));
    EXPECT_THAT(m_payloads, ElementsAre("accepted"));
}

TEST_F(Link, StopInTheTimeOutStateKeepsWhatTimedOut) {
    const int32_t serial = send("kept");
    awaitRequest(1);
    ASSERT_TRUE(timeOut());
    link().stop();
    EXPECT_TRUE(awaitThreads(0));
    EXPECT_TRUE(link().isTimedOut());
    // Requests that have timed out outlive a stop, unlike the one whose connect was still hanging
    // in the test above.
    EXPECT_THAT(m_abandoned, IsEmpty());

    startEchoing();
    link().resumeRequest();
    EXPECT_TRUE(link().reRequestPendings());
    ASSERT_TRUE(awaitDelivered(1));
    EXPECT_EQ(m_headers[0].serial, serial);
}

TEST_F(Link, NothingOfAStoppedRunReachesTheNext) {
    send();
    awaitRequest(1);
    reply(0, "queued");
    // 32 of 100 promised bytes. If the next run kept them, it would take the start of its own
    // first reply as the rest of this frame.
    serverSendsBytes(headerClaiming(100) + "half a frame");
    link().stop();
    EXPECT_TRUE(timeOut()) << "the unanswered request is kept";

    link().resumeRequest();
    startEchoing();
    // The old request is not sent again, because nothing here calls reRequestPendings.
    send("new");
    ASSERT_TRUE(awaitDelivered(1));
    EXPECT_THAT(m_payloads, ElementsAre("new"));
}

TEST_F(Link, StopAbandonsARequestWhoseReplyItDrops) {
    const int32_t serial = send();
    awaitRequest(1);
    reply(serial);
    serverHangsUp();
    // The receive thread ends only after queuing what it has read, so the reply is now waiting and
    // no frame has delivered it.
    ASSERT_TRUE(awaitThreads(1));
    link().stop();
    // A request whose reply had arrived is given up, not kept for a repeat like one still
    // unanswered.
    EXPECT_THAT(m_abandoned, ElementsAre(serial));
}

TEST_F(Link, TheTimeOutCountsRealSeconds) {
    Scheduler::sharedInstance().setTimeScale(2);
    send();
    awaitRequest(1);
    // At double speed, scaled time would be far past the limit here, while real time is one second
    // short of it.
    pass(kRequestTimeout - 1);
    EXPECT_FALSE(link().isTimedOut());
    pass(2);
    EXPECT_TRUE(link().isTimedOut());
}

TEST_F(Link, AnObserverMayPurgeIt) {
    for (const char* name : {kSocketConnectSucNotify, kRequestTimeoutNotify}) {
        // The link is destroyed from inside its own notification, so it must not touch its members
        // once the observer returns.
        const Subscription watch = NotificationCenter::sharedInstance().observe(name, XSocketThread::purgeInst);
        send();
        EXPECT_TRUE(waitUntil([] {
            // One full timeout per try suits both names: it runs the frame that announces the
            // connection and lets the request expire.
            pass(kRequestTimeout);
            return !XSocketThread::existingInstance();
        }));
    }
}

TEST_F(Link, UsesNoProcessorWhileIdleOrBroken) {
    send();
    awaitRequest(1);
    EXPECT_LT(processorTimeAtRest(), 30);
    serverHangsUp();
    // A socket closed by the other side stays readable, so a loop that kept polling it would spin.
    EXPECT_LT(processorTimeAtRest(), 30);
}

TEST_F(Link, AThousandRunsLeaveNoThreadOrDescriptor) {
    startEchoing();
    const int descriptors = descriptorCount();
    for (int run = 0; run < 1000; ++run) {
        // The counters run on through all the runs, so each run waits for one more than it found.
        const int connects = m_posts[kSocketConnectSucNotify];
        const size_t delivered = m_payloads.size();
        send();
        // Each run is cut at another point: at once, when connected, or when answered.
        if (run % 3 == 1) {
            ASSERT_TRUE(awaitPosts(kSocketConnectSucNotify, connects + 1));
        }
        if (run % 3 == 2) {
            ASSERT_TRUE(awaitDelivered(delivered + 1));
        }
        // Odd runs stop and even runs purge. Together with the three cut points this gives six
        // combinations, each met more than 160 times.
        run % 2 ? link().stop() : XSocketThread::purgeInst();
    }
    EXPECT_TRUE(awaitThreads(0));
    // Waits for the gateway to drop its ends too, since they count among this process's
    // descriptors.
    EXPECT_TRUE(waitUntil([this] { return connectionCount() == 0; }));
    EXPECT_EQ(descriptorCount(), descriptors);
}

}  // namespace
}  // namespace qan::test
