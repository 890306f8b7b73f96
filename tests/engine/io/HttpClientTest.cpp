/*
 * Runs the HTTP client against a local server whose replies the tests write by hand. A request is
 * started, the server waits for a given piece of it and answers, and awaitReply() ticks the
 * scheduler until the callback has run on the main thread. The tests cover whole, broken,
 * oversized and stalled replies, into memory and into a file, and finally a purge with requests
 * still open.
 */
#include "io/HttpClient.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/Scheduler.h"
#include "support/ManualServer.h"
#include "support/Paths.h"

namespace qan::test {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr char kEndOfHeaders[] = "\r\n\r\n";

// A missing file reads as an empty string too, so callers that care check for its existence as
// well.
std::string readFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Http : public testing::Test {
protected:
    std::string url() const { return fmt::format("http://127.0.0.1:{}/game", server.port()); }

    HttpClient::Callback record() {
        // The thread is noted when record() is called, which the tests do on the main thread, and
        // compared when the reply arrives.
        return [this, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            replies.push_back(response);
        };
    }

    HttpResponse awaitReply() {
        // Replies are delivered by the scheduler, so it has to be ticked here; sleeping alone
        // would wait forever.
        for (; replies.empty(); std::this_thread::sleep_for(1ms)) Scheduler::sharedInstance().tick(0);
        return std::exchange(replies, {}).front();
    }

    ManualServer server;
    HttpClient& client = HttpClient::sharedInstance();
    std::vector<HttpResponse> replies;
};

TEST_F(Http, PostsAndGetsWhileAnotherRequestHangs) {
    const ManualServer mute;
    client.post(url(), "channel=7", record());
    EXPECT_THAT(server.answer("channel=7", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"),
                StartsWith("POST /game "));
    // The server has answered, but the callback waits for a tick, and until it has run the request
    // counts as open.
    EXPECT_FALSE(client.isIdle());
    EXPECT_EQ(awaitReply().body, "hi");
    EXPECT_TRUE(client.isIdle());

    // This request is never answered and has no callback. The next one must finish regardless.
    client.get(fmt::format("http://127.0.0.1:{}/", mute.port()), nullptr);
    client.get(url(), record());
    const std::string binary("P\0K", 3);
    // Without a Content-Length the body ends where the connection does, and its zero byte must
    // survive.
    EXPECT_THAT(server.answer(kEndOfHeaders, "HTTP/1.1 200 OK\r\n\r\n" + binary), StartsWith("GET /game "));
    const HttpResponse response = awaitReply();
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, binary);
}

TEST_F(Http, OnlyAWholeGoodReplySucceeds) {
    // A connection closed without a word, an error status, and 3 bytes where 9 were announced.
    for (const char* reply :
         {"", "HTTP/1.1 404 Not Found\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut"}) {
        client.get(url(), record());
        server.answer(kEndOfHeaders, reply);
        EXPECT_FALSE(awaitReply().succeeded) << reply;
    }
    // A link to a local file must not be read, even though the file may exist.
    client.get("file:///etc/passwd", record());
    EXPECT_EQ(awaitReply().body, "");
    client.get(url(), record(), {.read = 1s});
    EXPECT_FALSE(awaitReply().succeeded) << "a silent server";
}

TEST_F(Http, ABodyGoesIntoMemoryOrAFileUpToItsLimit) {
    const TempDir folder;
    const std::string file = (folder.path() / "data.zip").string();
    struct Case {
        std::string reply;
        bool succeeds;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nPK\1\2", true},
        {"HTTP/1.1 200 OK\r\n\r\nPK\1\2", true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nPK\1\2\3", false},  // refused by its announced length
        {"HTTP/1.1 200 OK\r\n\r\nPK\1\2\3", false},                       // cut off as it comes
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nPK\1\2", false},
    };
    for (const auto& [reply, succeeds] : cases) {
        for (const std::string& saveTo : {std::string(), file}) {
            SCOPED_TRACE(reply + (saveTo.empty() ? " in memory" : " in a file"));
            // The limit is inclusive: "PK\1\2" has exactly 4 bytes and passes, one more byte
            // fails.
            client.get(url(), record(), {.maxBytes = 4, .saveTo = saveTo});
            server.answer(kEndOfHeaders, reply);
            const HttpResponse response = awaitReply();
            EXPECT_EQ(response.succeeded, succeeds) << response.error;
            if (saveTo.empty()) {
                EXPECT_TRUE(!succeeds || response.body == "PK\1\2") << response.body;
                continue;
            }
            // A body saved to a file is not kept in memory as well.
            EXPECT_EQ(response.body, "");
            EXPECT_EQ(readFile(file), succeeds ? "PK\1\2" : "");
            // Tells no file from an empty one, which readFile() cannot. A failed request must
            // leave neither.
            EXPECT_EQ(std::filesystem::exists(file), succeeds);
            // Otherwise the next case could find this file and take it for its own.
            std::filesystem::remove(file);
        }
    }
    client.get(url(), record(), {.saveTo = (folder.path() / "no folder" / "data.zip").string()});
    server.answer(kEndOfHeaders, "HTTP/1.1 200 OK\r\n\r\nPK");
    EXPECT_THAT(awaitReply().error, StartsWith("cannot write"));
}

TEST_F(Http, AServerThatFallsSilentHalfwayFailsTheRequest) {
    const TempDir folder;
    const std::string file = (folder.path() / "data.zip").string();
    for (const std::string& saveTo : {std::string(), file}) {
        client.get(url(), record(), {.read = 1s, .saveTo = saveTo});
        // Sends 2 of 9 bytes and keeps the connection open, so it is the read limit of one second
        // that has to end the request.
        server.answerAndStall(kEndOfHeaders, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nPK");
        EXPECT_FALSE(awaitReply().succeeded);
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // No limit is no choice: a request that asks for none still has one.
    client.get(url(), record(), {.read = 0s});
    server.answerAndStall(kEndOfHeaders, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nPK");
    EXPECT_FALSE(awaitReply().succeeded);
}

TEST_F(Http, PurgingDropsOpenRequestsUncalled) {
    const auto owner = std::make_shared<int>();
    // Each callback holds a share of owner, which makes it countable whether the callbacks were
    // destroyed.
    const auto mustNotRun = [&] { return [owner](const HttpResponse&) { ADD_FAILURE(); }; };
    client.get("not a link", mustNotRun());
    client.get(url(), mustNotRun());
    // Makes sure that the second request has reached the server and is under way when the purge
    // comes.
    server.awaitClient();

    HttpClient::purge();
    // Gives a callback that was still queued its chance to run, which would fail the test. A count
    // of 1 then shows that both were dropped.
    Scheduler::sharedInstance().tick(0);
    EXPECT_EQ(owner.use_count(), 1);
}

}  // namespace
}  // namespace qan::test
