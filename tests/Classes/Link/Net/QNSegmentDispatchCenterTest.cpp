/*
 * Follows messages from a request to its callback over a link to a test server. A request is bound
 * to a serial; the reply under that serial is read by the service registered for its command and
 * handed to the callback, with null standing for a failure. Pushes go to observers by the name of
 * an event instead. Most tests note what happens as text in m_heard, so that the order of calls
 * and the absence of others are checked together. The dispatch center and the link are shared
 * objects, and the last test feeds them damaged frames in bulk.
 */
#include "Net/QNSegmentDispatchCenter.h"

#include <gmock/gmock.h>

#include <random>

#include "Net/NetEvents.h"
#include "Net/QNService.h"
#include "Net/Request.h"
#include "Net/XSocketThread.h"
#include "PBPlayer.pb.h"
#include "PBPrize.pb.h"
#include "PBVersion.pb.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "io/Files.h"
#include "support/LinkFixture.h"
#include "support/Paths.h"
#include "transport/Framing.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

class Dispatch : public LinkFixture {
protected:
    Dispatch() {
        center().setHost({[] { return Sender{77, 0x3002}; }, [this] { m_heard.push_back("overlay hidden"); }});
    }

    static QNSegmentDispatchCenter& center() { return QNSegmentDispatchCenter::sharedInstance(); }

    /// Sends a sign-in request whose fate is noted in m_heard, and gives its serial.
    int32_t signIn(const std::string& name, Ref* owner = nullptr) {
        const auto onReply = [this, name](const MsgSigninResponse* reply) {
            m_heard.push_back(name + ": " + (reply ? "'" + reply->msg() + "'" : "null"));
        };
        const auto onDropped = [this, name] { m_heard.push_back(name + ": dropped"); };
        // Counted before sending, so that the request awaited is the new one; its serial is read
        // from what the server received.
        const size_t count = requests().size();
        EXPECT_TRUE(sendRequest(kSignin, onReply, {owner, onDropped}));
        return awaitRequest(count + 1).serial;
    }

    static std::string signinReply(const std::string& text) {
        MsgSigninResponse reply;
        reply.set_msg(text);
        return reply.SerializeAsString();
    }

    /// Sends a frame and returns when it has been dispatched.
    void deliver(const Command& command, int32_t serial, std::string payload = {}, bool ok = true) {
        // A push, which the link takes under any serial that it has sent, as under none.
        constexpr Command kMarker{200, 200};
        constexpr char kMarked[] = "qan.test.marked";
        // The marker follows the command on the same stream, so once it is heard the command has
        // been dispatched too, even one that reaches no callback.
        center().registerService(kMarker, nullptr, kMarked);
        bool done = false;
        const Subscription marked = NotificationCenter::sharedInstance().observe(kMarked, [&done] { done = true; });
        serverSends({{command.main, command.sub}, std::move(payload), ok, serial});
        serverSends({.key = {kMarker.main, kMarker.sub}});
        ASSERT_TRUE(runUntil([&done] { return done; }));
    }

    std::vector<std::string> m_heard;
};

TEST_F(Dispatch, AddressesRequestsAndCarriesTheirMessage) {
    MsgLookPlayerRequest look;
    look.set_pid(5);
    sendRequest<Ref>(kLookPlayer, look, nullptr);
    MsgVersionCheckRequest version;
    version.set_channel("7");
    sendNoResponse(kVersionCheck, version);

    const server::Request first = awaitRequest(1);
    // In Protobuf's encoding 08 is field 1 as a number and 05 its value; further down, 1A is field
    // 3 as a string, of length 1. That string is split in the source because "\x017" would be read
    // as a single escape.
    EXPECT_EQ(std::tie(first.destination, first.loginId, first.payload), std::tuple(0x3002, 77, "\x08\x05"));
    const server::Request second = awaitRequest(2);
    EXPECT_EQ(std::tie(second.destination, second.serial, second.payload), std::tuple(0x1501, 0,
                                                                                      "\x1A\x01"
                                                                                      "7"));
}

TEST_F(Dispatch, EachReplyReachesItsOwnCallbackOnce) {
    const int32_t first = signIn("first");
    const int32_t second = signIn("second");
    deliver(kSignin.reply, second, signinReply("2"));
    // An empty body is a valid message with an empty text, not a failure. The third delivery finds
    // the callback already used up.
    deliver(kSignin.reply, first);
    deliver(kSignin.reply, first, signinReply("again"));
    EXPECT_THAT(m_heard, ElementsAre("second: '2'", "first: ''"));
}

TEST_F(Dispatch, EveryKindOfFailureIsNull) {
    const std::string good = signinReply("fine");
    // Each frame comes under the serial of a waiting request, which has to end with null and not
    // hang. A body one byte short cuts the text below its stated length; the empty body for
    // another command can be parsed, but gives a type that this callback does not take.
    deliver(kSignin.reply, signIn("status 0"), good, false);
    deliver(kSignin.reply, signIn("damaged"), good.substr(0, good.size() - 1));
    deliver(kPvpBuyTime.reply, signIn("another type"));
    deliver(kAutoEquip.reply, signIn("no route"), good);
    EXPECT_THAT(m_heard, ElementsAre("status 0: null", "damaged: null", "another type: null", "no route: null"));
}

TEST_F(Dispatch, AResultNeedNotBeAMessage) {
    struct NumberService : QNService {
        RefPtr<Ref> handleSegment(QNSegment& segment) override {
            // The service alone decides what a body means: here one byte, 0x2A, becomes the number
            // 42.
            return makeRef<QNServiceData<int>>(segment.input().readByte());
        }
    };
    center().registerService(kSignin.reply, makeRef<NumberService>());
    int number = 0;
    sendRequest<int>(kSignin, [&number](const int* reply) { number = reply ? *reply : -1; });
    deliver(kSignin.reply, awaitRequest(1).serial, "\x2A");
    EXPECT_EQ(number, 42);
}

TEST_F(Dispatch, ABroadcastGoesToObserversAndLeavesTheCallbackBound) {
    using Push = QNServiceData<FunctionOpenData>;
    const Subscription watch = NotificationCenter::sharedInstance().observe<Push>(kOpenFuncPushEvent, [&](Push* push) {
        m_heard.push_back(push ? std::to_string(push->data().functionid(0)) : "no object");
    });
    const int32_t serial = signIn("request");
    // A push under the serial of the waiting request must not use up its callback. The failed push
    // after it still reaches the observers, with null.
    deliver(kFunctionOpenPush, serial, "\x08\x19");
    deliver(kFunctionOpenPush, 0, {}, false);
    deliver(kSignin.reply, serial);
    EXPECT_THAT(m_heard, ElementsAre("25", "no object", "request: ''"));
}

TEST_F(Dispatch, HoldsTheOwnerUntilTheRequestEndsInAnyWay) {
    const std::function<void(int32_t)> endings[] = {
        [this](int32_t serial) { deliver(kSignin.reply, serial); },
        [this](int32_t serial) { deliver(kNotifyPush, serial); },
        [](int32_t serial) { center().cancelSerialEvent(serial); },
        [](int32_t) { center().clearEvent(); },
    };
    for (const auto& end : endings) {
        const WeakPtr<Ref> owner = create<Ref>();
        const int32_t serial = signIn("it", owner);
        // Drops the pool's hold on the new object, so that from here on only the request can keep
        // it alive.
        drainAutoreleasePool();
        EXPECT_TRUE(owner);
        end(serial);
        EXPECT_FALSE(owner);
        // The serial has ended, so this reply must add nothing to the notes.
        deliver(kSignin.reply, serial, signinReply("too late"));
    }
    EXPECT_THAT(m_heard, ElementsAre("it: ''", "it: dropped", "overlay hidden", "it: null"));
}

TEST_F(Dispatch, ACancelledRequestDoesNotTimeOut) {
    // Cancelling has to end the wait for the reply as well, or the time that passes would count
    // against the link.
    center().cancelSerialEvent(signIn("it"));
    pass(100);
    EXPECT_FALSE(XSocketThread::getInst().isTimedOut());
}

TEST_F(Dispatch, ATimeOutKeepsCallbacksBoundAndTakesNoNewOnes) {
    const int32_t serial = signIn("kept");
    pass(kRequestTimeout);
    const WeakPtr<Ref> owner = create<Ref>();
    // A refused request must not hold its owner either, so the object goes when the pool is
    // drained.
    EXPECT_FALSE(sendRequest<Ref>(kSignin, [](const Ref*) { ADD_FAILURE(); }, {.owner = owner.get()}));
    drainAutoreleasePool();
    EXPECT_FALSE(owner);

    deliver(kSignin.reply, 0);
    deliver(kSignin.reply, serial);
    EXPECT_THAT(m_heard, ElementsAre("kept: ''"));
}

TEST_F(Dispatch, ACallbackMayLogOutAndAskAgain) {
    startEchoing();
    const auto logOut = [this](const Ref*) {
        // This runs while a reply is being dispatched: the bindings and the link vanish under the
        // dispatcher, and the callback of the second request must not be called afterwards.
        center().clearEvent();
        XSocketThread::purgeInst();
        sendRequest<Ref>(kSignin, [this](const Ref*) { m_heard.push_back("on the new link"); });
    };
    sendRequest<Ref>(kSignin, logOut, {.owner = makeRef<Ref>()});
    sendRequest<Ref>(kSignin, [this](const Ref*) { m_heard.push_back("on the old link"); });
    ASSERT_TRUE(runUntil([] { return !XSocketThread::getInst().isBusy(); }));
    EXPECT_THAT(m_heard, ElementsAre("on the new link"));
}

/// Frames of every routed group, most with a few bytes changed.
class FrameMutator {
public:
    std::string next() {
        constexpr uint8_t kGroups[] = {0,  16, 17, 18, 48, 49, 51, 52, 53, 54, 55,  56,  57,
                                       58, 62, 84, 85, 86, 87, 88, 89, 96, 99, 100, 101, 124};
        // About half of the commands are drawn from 0 to 9 and the others from 0 to 127.
        const server::Key key{kGroups[below(std::size(kGroups))], static_cast<uint8_t>(below(below(2) ? 10 : 128))};
        std::string payload = fields(2);
        // A long body travels gzipped.
        if (below(10) == 0) payload += "\xFA\x7F\x80\x10" + std::string(2048, 'x');
        std::string frame = server::encodeFrame({key, payload, true, static_cast<int32_t>(below(3))}, 1);

        // A change to the header usually loses the rest of the stream, so it is rare.
        const size_t first = below(50) == 0 ? 0 : QNSegment::kHeaderLength;
        for (size_t left = below(3); left > 0; --left) frame[first + below(frame.size() - first)] = below(256);
        return frame;
    }

private:
    size_t below(size_t limit) { return m_random() % limit; }

    /// Well-formed fields with low numbers, so that many frames parse and reach the services.
    std::string fields(int depth) {
        std::string bytes;
        for (size_t left = below(5); left > 0; --left) {
            const bool nested = depth > 0 && below(2);
            const std::string inner = nested ? fields(depth - 1).substr(0, 127) : "";
            // With field numbers from 1 to 8 and values below 128, key, value and length each fit
            // in one byte: a nested field 3 begins with 3 << 3 | 2 = 0x1A. The cut to 127 bytes
            // keeps the length within that range.
            bytes += static_cast<char>((1 + below(8)) << 3 | (nested ? 2 : 0));
            bytes += static_cast<char>(nested ? inner.size() : below(128));
            bytes += inner;
        }
        return bytes;
    }

    // A fixed seed gives the same frames in each run, so a failure can be repeated.
    std::mt19937 m_random{2024};
};

TEST_F(Dispatch, SurvivesMutatedFrames) {
    log::setPrintLevel(log::Level::Error);
    Files::sharedInstance().setPackageRoot(packageDir());
    FrameMutator mutator;
    int results = 0;
    for (int run = 0; run < 200; ++run) {
        // Serials 0 to 2 are those of the frames: the link drops frames under serials that it never sent.
        for (int request = 0; request < 2; ++request) sendRequest<Ref>(kSignin, nullptr);
        ASSERT_TRUE(runUntil([] { return !XSocketThread::getInst().isSending(); }));
        std::string bytes;
        for (int frame = 0; frame < 100; ++frame) bytes += mutator.next();
        // The receive thread ends when it has read all that it can.
        const int threads = threadCount();
        serverSendsBytes(bytes);
        serverHangsUp();
        // The threads were counted before anything was sent, so a receive thread that ends at once
        // is noticed too.
        ASSERT_TRUE(waitUntil([&] { return threadCount() < threads; }));

        // Several frames may be delivered in one, and each that answers serial 1 finds it bound again.
        std::function<void(Ref*)> count = [&](Ref* result) {
            results += result != nullptr;
            center().bindSegmentEvent(1, {count});
        };
        center().bindSegmentEvent(1, {count});
        for (int frame = 0; frame < 100; ++frame) pass(0);
        // The server has hung up on this link, so the next run needs a new one.
        XSocketThread::purgeInst();
    }
    center().clearEvent();
    EXPECT_GT(results, 100) << "too few frames got as far as a callback to prove anything";
}

}  // namespace
}  // namespace qan::test
