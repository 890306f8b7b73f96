/*
 * Tests the server's web service over real loopback connections, with the game's own HTTP client
 * and extractor at the other end. The fixture turns the client's callbacks into plain calls: it
 * sends a request, ticks the scheduler until the client is idle and returns the response that the
 * callback stored. Archives are unpacked into a sandbox directory, whose files the tests then
 * read. The last two tests open raw sockets instead, one to send requests too slowly, the other to
 * watch the heap that server and test share.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>

#include "Commands.h"
#include "Login/QNZip.h"
#include "PBVersion.pb.h"
#include "core/Scheduler.h"
#include "game/ReadFile.h"
#include "io/HttpClient.h"
#include "support/Process.h"
#include "support/RulesFixture.h"
#include "support/Sandbox.h"

#ifdef __SANITIZE_ADDRESS__
/// Of the address sanitizer's runtime, whose header this compiler does not ship.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono_literals;

/// Fetches and unpacks with the game's own HTTP client and extractor.
class WebServiceTest : public RulesFixture {
protected:
    HttpResponse post(const std::string& path) {
        HttpClient::sharedInstance().post(fmt::format("http://127.0.0.1:{}{}", server->webPort(), path), " ", keep());
        return await();
    }

    HttpResponse get(const std::string& url) {
        HttpClient::sharedInstance().get(url, keep());
        return await();
    }

    bool unpack(const std::string& archive) {
        sandbox.addToData("archive.zip", archive);
        // Admits each entry whatever its name, so the result depends on the archive alone. A
        // damaged archive may fail at the opening or at the unpacking; both give false.
        QNZip zip({.admits = [](const std::string&) { return true; }});
        return zip.unzipOpenFile(sandbox.dataPath() + "archive.zip") &&
               zip.unzipFileToAndOverWrite(sandbox.dataPath()) == Unzipped::Done;
    }

    MsgVersionCheckResponse checkVersion(const std::string& resourceVersion) {
        MsgVersionCheckRequest request;
        request.set_resversion(resourceVersion);
        return client->ask(kVersionCheck, request).replyTo(kVersionCheck);
    }

    Sandbox sandbox;

private:
    HttpClient::Callback keep() {
        return [this](const HttpResponse& response) { m_response = response; };
    }

    // The callback runs from within the ticks on this thread, so `m_response` needs no lock. It is
    // not cleared between requests, which makes it valid only once the callback of the latest one
    // has run.
    HttpResponse await() {
        for (; !HttpClient::sharedInstance().isIdle(); std::this_thread::sleep_for(1ms))
            Scheduler::sharedInstance().tick(0);
        return m_response;
    }

    HttpResponse m_response;
};

TEST_F(WebServiceTest, ServesTheNoticeAndThePackagesDatabase) {
    EXPECT_THAT(post("/game/notice").body, testing::StartsWith("Welcome"));
    ASSERT_TRUE(unpack(post("/1.0/data.zip").body));
    EXPECT_TRUE(sandbox.dataFiles().at("data.db") == readFile(packageDir() / "data.db"));

    server->web().setDatabase("c");  // Its CRC-32 is 06B9DF6F.
    // Seven digits, not eight: the checksum is sent without its leading zero.
    EXPECT_EQ(post("/game/getdbcrc32").body, "6B9DF6F");
    EXPECT_EQ(post("/../worlds.save").status, 404);
}

TEST_F(WebServiceTest, OffersAnUpdateToOlderClientsOnly) {
    EXPECT_EQ(checkVersion("1").resstate(), RES_CURRENT);
    server->offerUpdate(2, {{"a.txt", "first"}, {"deep/b.txt", "second"}});
    EXPECT_EQ(checkVersion("2").resstate(), RES_CURRENT);

    const MsgVersionCheckResponse offer = checkVersion("1");
    EXPECT_EQ(offer.resstate(), RES_UPDATE);
    EXPECT_EQ(offer.resversion(), "2");
    // The link is a whole URL, so it goes to `get` as it stands, while `post` puts the host and
    // port before a path.
    ASSERT_TRUE(unpack(get(offer.resdownloadlink()).body));
    EXPECT_EQ(sandbox.dataFiles().at("deep/b.txt"), "second");
}

TEST_F(WebServiceTest, EveryFaultSpoilsBothArchivesUntilItIsLifted) {
    server->offerUpdate(2, {{"a.txt", "short"}});
    const std::string link = checkVersion("1").resdownloadlink();
    // A fault stays on its page until another replaces it. `None` comes last for each page, so the
    // same link or path must work again after three faults.
    for (WebPage page : {WebPage::DatabaseArchive, WebPage::UpdateArchive}) {
        for (WebFault fault : {WebFault::Error, WebFault::Cut, WebFault::Damaged, WebFault::None}) {
            server->web().setFault(page, fault);
            const HttpResponse response = page == WebPage::UpdateArchive ? get(link) : post("/1.0/data.zip");
            // A damaged archive still arrives as a successful response; only the unpacking below
            // tells it from a good one.
            EXPECT_EQ(response.succeeded, fault == WebFault::Damaged || fault == WebFault::None);
            if (response.succeeded) {
                EXPECT_EQ(unpack(response.body), fault == WebFault::None);
            }
        }
    }
}

// Each slow peer sends the head of a request a byte at a time, far too slowly to be served, and never gives up.
TEST_F(WebServiceTest, SlowPeersHoldUpNoOtherAndAreDroppedAtTheirDeadline) {
    constexpr int kSlowPeers = 50;
    // The limits are handed over when a server starts, hence the restart.
    limits.webRequestTime = 1s;
    restart();
    std::vector<int> slow;
    for (int count = 0; count < kSlowPeers; ++count) {
        slow.push_back(::socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server->webPort())};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(slow.back(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    // It lacks the blank line that ends a request's head, so the request is never complete. Its 72
    // bytes at 100 ms each take about 7 seconds, against a deadline of one.
    const std::string head = "POST /game/getdbcrc32 HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: 0123456789\r\n";
    std::atomic<bool> trickling = true;
    std::atomic<int> dropped = 0;
    std::thread trickle([&] {
        for (std::size_t at = 0; at < head.size() && trickling; ++at) {
            // Counted afresh in each round, not added up: a peer whose connection was closed fails
            // again at each later byte. `MSG_NOSIGNAL` makes that an error instead of a SIGPIPE
            // that would end the test.
            dropped = static_cast<int>(std::ranges::count_if(
                slow, [&](int peer) { return ::send(peer, &head[at], 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0; }));
            std::this_thread::sleep_for(100ms);
        }
        // Tells the waiting test that the head is used up, so that it stops waiting even if some
        // peers were not dropped.
        trickling = false;
    });

    const HttpResponse checksum = post("/game/getdbcrc32");
    EXPECT_TRUE(trickling) << "it was answered only once the slow peers were done";
    EXPECT_EQ(checksum.status, 200);
    EXPECT_TRUE(eventually([&] { return dropped == kSlowPeers || !trickling; }));
    EXPECT_EQ(dropped, kSlowPeers) << "closed at their deadline, long before they were done";
    trickling = false;
    // The thread uses `slow` and its sockets by reference, so it must be done before they are
    // closed.
    trickle.join();
    for (const int peer : slow) ::close(peer);
}

// Peers may ask without end: of each page asked for, the service keeps a count and nothing more.
TEST_F(WebServiceTest, KeepsNothingOfEachPageAskedFor) {
#ifdef __SANITIZE_ADDRESS__
    constexpr int kRequests = 10'000;
    const auto askForTheChecksum = [&] {
        const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server->webPort())};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string request = "POST /game/getdbcrc32 HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1\r\n\r\n ";
        ::send(peer, request.data(), request.size(), MSG_NOSIGNAL);
        std::array<char, 4096> block;
        // Reads until the server closes the connection, so one exchange is over before the next
        // begins.
        while (::recv(peer, block.data(), block.size(), 0) > 0) {
        }
        ::close(peer);
    };
    // These let whatever is allocated once, at the first requests, settle before the measurement.
    // They count among the pages asked for, hence the 100 added below.
    for (int count = 0; count < 100; ++count) askForTheChecksum();
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    for (int count = 0; count < kRequests; ++count) askForTheChecksum();
    EXPECT_EQ(server->web().asked(WebPage::DatabaseChecksum), 100u + kRequests);
    // The margin of 16 KiB over 10,000 requests is about 1.6 bytes each, so even two bytes kept
    // per request would exceed it.
    EXPECT_LT(__sanitizer_get_current_allocated_bytes(), before + (16 << 10));
#else
    GTEST_SKIP() << "the allocator counts what is held only under the address sanitizer";
#endif
}

}  // namespace
}  // namespace qan::test
