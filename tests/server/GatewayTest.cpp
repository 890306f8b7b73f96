/*
 * Starts a local server and talks to it in raw frames, checking the transport more than the rules
 * of the game. Most tests write through a WireClient, let the server settle and compare the keys
 * that come back, where "18,2" is a reply's key and a trailing "!" marks a failed request. Other
 * tests switch the server to silence, delay, refusals or lost connections and check that it serves
 * normally afterwards. The last one holds the disk's thread to show which replies wait for the
 * save and which do not.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "Commands.h"
#include "PBAccountCenter.pb.h"
#include "PBNotify.pb.h"
#include "game/Game.h"
#include "support/Paths.h"
#include "support/WireClient.h"
#include "transport/Framing.h"

namespace qan::test {
namespace {

using namespace server;
using namespace std::string_literals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A request that the server does not know; it is answered under the reply's key as failed,
// "200,8!".
constexpr Key kUnknown{200, 7};

class GatewayTest : public testing::Test {
protected:
    // The order of these members matters: start() writes into `error`, and the client needs the
    // server, so each must be built after the one it uses. They are destroyed the other way round,
    // the client first.
    std::string error;
    std::unique_ptr<LocalServer> server = LocalServer::start({.keepRequests = true}, error);
    WireClient client{*server};
};

/// The local addresses, as the kernel writes them, on which something listens at `port`, over IPv4 and IPv6.
std::vector<std::string> listeningAddresses(std::uint16_t port) {
    // The kernel writes the state of a listening socket as hexadecimal 0A.
    constexpr const char* kListening = "0A";
    std::vector<std::string> addresses;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        // The first line of each table holds the column titles.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            // The local end is written as address:port, so the last colon divides them.
            const std::size_t colon = local.rfind(':');
            // The port is hexadecimal too: 1F90 stands for 8080. The address is kept as written
            // and compared in that form.
            if (state == kListening && std::stoi(local.substr(colon + 1), nullptr, 16) == port) {
                addresses.push_back(local.substr(0, colon));
            }
        }
    }
    return addresses;
}

TEST(ServerFramingTest, FramesAreTheseBytes) {
    FrameReader reader(1 << 20);
    // The literals carry the `s` suffix because the frame is full of zero bytes, at which a plain
    // C string would end.
    reader.append(
        "\0\0\xA0\x01\0\0\x15\x01\x12\x01\0\0\x01\x02\0\0\0\0\0\x24"
        "\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFB\0\0\0\0\x01hi"s);
    const Request request = reader.next().value();
    EXPECT_EQ(request.key, kVersionCheck);
    EXPECT_EQ(request.destination, 0x1501);
    EXPECT_EQ(request.serial, 258);
    EXPECT_EQ(request.loginId, -5);
    EXPECT_EQ(request.payload, "hi");

    // The answer swaps the two addresses, repeats the serial and carries the reply's key. Its
    // length, hexadecimal 24, is 36 bytes and counts the whole frame: 20 up to and including the
    // length itself, 14 more before the payload, and the 2 of "ok".
    EXPECT_EQ(encodeFrame({.key = kVersionCheck.reply, .payload = "ok", .serial = 258}, 0x1501),
              "\0\0\x15\x01\0\0\xA0\x01\x12\x02\0\0\x01\x02\0\0\0\0\0\x24"
              "\x01\0\0\0\0\0\0\0\0\0\0\0\0\x01ok"s);
}

TEST_F(GatewayTest, AnswersEverySerialHoweverTheBytesAreSplit) {
    // Five frames, of which the one with serial 0 gets no answer, so four replies are expected
    // each time.
    const std::string bytes = client.frame(1, kVersionCheck) + client.frame(0, kUnknown) + client.frame(2, kUnknown) +
                              client.frame(3, kAccountLogin, "\xFF") + client.frame(4, kLevelList);
    // The same bytes go out at once, one by one, and in pieces of 23 that cut across the frames'
    // borders.
    for (std::size_t piece : {bytes.size(), std::size_t{1}, std::size_t{23}}) {
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            client.write(bytes.substr(at, piece));
            // Settling after each piece makes the server take it in before the next is written, so
            // the pieces do not run together.
            server->settle();
        }
        const Answers answers = client.collect();
        ASSERT_THAT(answers.keys(), ElementsAre("18,2", "200,8!", "16,49!", "85,2!"));
        EXPECT_EQ(answers.frames[3].serial, 4);
    }
    // Three rounds of five requests and of four replies. The request with serial 0 counts as
    // received even though nothing is sent for it.
    EXPECT_EQ(server->settle().received, 15u);
    EXPECT_EQ(server->settle().sent, 12u);
}

TEST_F(GatewayTest, GzipsLargeFramesAndWaitsForASlowReader) {
    std::mt19937 random;
    std::string noise(12 << 20, '\0');
    // Only one byte in 4096 is set and the rest stay zero, so the 12 MiB shrink well.
    for (std::size_t i = 0; i < noise.size(); i += 4096) noise[i] = static_cast<char>(random());
    server->push({kUnknown, noise});
    // Compared inside EXPECT_TRUE, so a failure does not print 12 MiB twice.
    EXPECT_TRUE(client.collect().frames.at(0).payload == noise);
    EXPECT_EQ(client.compressedFrames(), 1);

    // More than the sockets hold, so the server must wait for room.
    server->sendBytes(client.frame(0, kUnknown, noise));
    EXPECT_EQ(server->settle().waiting, 1u);
    EXPECT_TRUE(client.collect().frames.at(0).payload == noise);
}

TEST_F(GatewayTest, DropsAClientWhoseFramesCannotBeFollowed) {
    // The 16 bytes that come before a frame's length; each case below adds a length of its own.
    const std::string header = client.frame(1, kVersionCheck).substr(0, 16);
    // A length of 21 leaves one byte after the first 20. The frame's end is still known, so the
    // server can fail this request and go on with the next.
    client.write(header + "\0\0\0\x15x"s);
    EXPECT_THAT(client.collect().keys(), ElementsAre("18,2!")) << "a short body is only a failed request";

    // 19 is less than the 20 bytes already read, 0x01000001 is one byte past 16 MiB, and the last
    // is the largest that the field holds. Nobody could tell where the next frame begins, so the
    // connection must go.
    for (const std::string& length : {"\0\0\0\x13"s, "\x01\0\0\x01"s, "\xFF\xFF\xFF\xFF"s}) {
        WireClient other(*server);
        other.write(header + length);
        other.collect();
        EXPECT_FALSE(other.isConnected());
    }
    EXPECT_THAT(client.ask(kVersionCheck).keys(), ElementsAre("18,2"));
}

TEST_F(GatewayTest, SurvivesMutatedFrames) {
    // The fixed seed gives the same mutations in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        std::string bytes = client.frame(1, kVersionCheck, "\x0A\x03x.y") + client.frame(2, kAccountLogin, "\x0A\x01u");
        for (int i = 0; i < 3; ++i) bytes[random() % bytes.size()] = static_cast<char>(random() % 2 ? random() : 1);
        // Each round has a connection of its own, since the server may rightly drop it. Nothing is
        // expected of the answers, as a mutated frame can still be valid.
        WireClient other(*server);
        other.write(bytes);
        other.collect();
    }
    EXPECT_THAT(client.ask(kVersionCheck).keys(), ElementsAre("18,2"));
    // The 400 other connections must be gone, leaving the fixture's client alone.
    EXPECT_EQ(server->connectionCount(), 1);
}

TEST_F(GatewayTest, CanBeSilentLateOrSlow) {
    server->setSilent(true);
    EXPECT_THAT(client.ask(kVersionCheck).frames, IsEmpty());
    server->setSilent(false);
    // What was asked during the silence is not answered later, though the next line shows that it
    // was received.
    EXPECT_THAT(client.collect().frames, IsEmpty());
    EXPECT_EQ(server->requests(kVersionCheck).size(), 1u);

    server->setHolding(true);
    EXPECT_THAT(client.ask(kVersionCheck).frames, IsEmpty());
    EXPECT_THAT(client.ask(kUnknown).frames, IsEmpty());
    // Set before the held replies are let go, so that these are the ones written in pieces; they
    // must still arrive whole and in order.
    server->splitWrites(3);
    server->setHolding(false);
    EXPECT_THAT(client.collect().keys(), ElementsAre("18,2", "200,8!"));

    // The reply waits far longer than the test runs, so dropping the connection must discard it.
    server->setDelay(1h);
    client.write(client.frame(9, kVersionCheck));
    EXPECT_EQ(server->settle().waiting, 1u);
    server->dropConnections();
    EXPECT_THAT(client.collect().frames, IsEmpty());
    EXPECT_FALSE(client.isConnected());
}

TEST_F(GatewayTest, ScriptedAnswersMeetOneRequestEach) {
    server->refuseNext(kAccountLogin);
    server->refuseNextWithNotice("No.");
    // A request with serial 0 gets no frame and leaves the scripted notice for the next request
    // that does.
    EXPECT_THAT(client.askAs(0, kUnknown).frames, IsEmpty());

    const Answers refused = client.ask(kVersionCheck);
    EXPECT_EQ(refused.get<protocol::MsgNotify>(kNotifyPush).msg(), "No.");
    EXPECT_EQ(refused.frames.at(0).serial, client.lastSerial());
    EXPECT_THAT(client.ask(kVersionCheck).keys(), ElementsAre("18,2"));
    // The refusal set for logins has waited through the other requests, and it serves one login
    // only.
    EXPECT_THAT(client.ask(kAccountLogin).keys(), ElementsAre("16,49!"));
    EXPECT_THAT(client.ask(kAccountLogin).keys(), ElementsAre("16,49"));
}

TEST_F(GatewayTest, ListensOnLoopbackOnly) {
    constexpr const char* kLoopback = "0100007F";
    EXPECT_THAT(listeningAddresses(server->gatewayPort()), ElementsAre(kLoopback));
    EXPECT_THAT(listeningAddresses(server->webPort()), ElementsAre(kLoopback));
}

TEST_F(GatewayTest, ComesBackOnTheSamePortAndKeepsItToItself) {
    server->setReachable(false);
    EXPECT_FALSE(WireClient(*server).isConnected());
    server->setReachable(true);
    EXPECT_THAT(WireClient(*server).ask(kVersionCheck).keys(), ElementsAre("18,2"));

    // The port is taken, so start() gives no server and leaves its reason in `error`.
    EXPECT_FALSE(LocalServer::start({.gatewayPort = server->gatewayPort()}, error));
    EXPECT_FALSE(LocalServer::start({.webPort = server->webPort()}, error));
    EXPECT_THAT(error, testing::HasSubstr(std::to_string(server->webPort())));
}

/// Holds the save's syncs, which the disk's thread makes, while the game's thread goes on writing its transactions.
class HeldSyncs {
public:
    /// The gate of the save's writes.
    bool pass() {
        // Called from more than one thread. The game's thread always passes, while another one is
        // kept here until letThrough(); the wait releases the lock, so the other methods can still
        // run.
        std::unique_lock lock(m_mutex);
        if (!m_holding || std::this_thread::get_id() == m_gameThread) return true;
        m_asked = true;
        m_changed.notify_all();
        // Should the test fail before it lets them through, the server may still stop.
        m_lapsed = !m_changed.wait_for(lock, 10s, [&] { return !m_holding; });
        return true;
    }

    // The game's thread must be known by now, or its own writes would be held as well.
    void hold(std::thread::id gameThread) {
        const std::lock_guard lock(m_mutex);
        m_gameThread = gameThread;
        m_holding = true;
    }

    void letThrough() {
        const std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }

    // Gives false if no sync comes within 5 seconds, which is less than the 10 for which pass()
    // holds one.
    bool awaitAsked() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 5s, [&] { return m_asked; });
    }

    /// A sync went through before the test let it.
    bool lapsed() {
        const std::lock_guard lock(m_mutex);
        return m_lapsed;
    }

private:
    // Guards all the fields below, which the test's, the game's and the disk's threads share.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread::id m_gameThread;
    bool m_holding = false;
    bool m_asked = false;
    bool m_lapsed = false;
};

// A version check or the list of worlds shows nothing of the save, so its reply waits neither for the disk nor behind
// others' replies that do; but a client's own replies keep their order, so one asked after a request that changed the
// save comes after that request's reply.
TEST(GatewayWithASave, AnswersWhatShowsNothingSavedWhileASyncLastsAndKeepsEachClientsOrder) {
    // Declared before the server, whose gate refers to it, so that it is still there while the
    // server stops.
    HeldSyncs disk;
    const TempDir folder;
    std::string error;
    const auto server =
        LocalServer::start({.dataDir = folder.path(), .saveWriteGate = [&] { return disk.pass(); }}, error);
    ASSERT_TRUE(server) << error;
    std::thread::id gameThread;
    // inspect() runs its function on the game's thread, which is how that thread's id is learned.
    server->inspect([&](Game&) { gameThread = std::this_thread::get_id(); });
    WireClient asker(server->gatewayPort());
    WireClient checker(server->gatewayPort());
    ASSERT_THAT(checker.ask(kVersionCheck).keys(), ElementsAre("18,2"));

    disk.hold(gameThread);
    protocol::MsgLoginRequest login;
    login.set_username("newcomer");  // A new account, which is written.
    // Both requests go out in one write, so the check is behind a login whose reply waits for the
    // disk.
    asker.write(asker.frame(1, kAccountLogin, login.SerializeAsString()) + asker.frame(2, kVersionCheck));
    // Without a sync that is truly being held, the checks that follow would prove nothing.
    ASSERT_TRUE(disk.awaitAsked());
    EXPECT_THAT(checker.ask(kVersionCheck).keys(), ElementsAre("18,2"));
    EXPECT_THAT(checker.ask(kServerList).keys(), ElementsAre("17,4"));
    EXPECT_FALSE(disk.lapsed()) << "answered only once the disk had synced";
    // Time for the asker's check to be served too, while its login's reply still waits.
    std::this_thread::sleep_for(300ms);

    disk.letThrough();
    // A third request, whose answer comes last and so brings the two earlier ones with it.
    const Answers answers = asker.askAs(3, kVersionCheck);
    EXPECT_THAT(answers.keys(), ElementsAre("16,49", "18,2", "18,2"));
    std::vector<int> serials;
    for (const Response& frame : answers.frames) serials.push_back(frame.serial);
    EXPECT_THAT(serials, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace qan::test
