#include "io/HttpClient.h"

#include <thread>

#include "core/Scheduler.h"
#include "support/ManualServer.h"

namespace qan::test {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr char kEndOfHeaders[] = "\r\n\r\n";

class Http : public testing::Test {
protected:
    std::string url() const { return fmt::format("http://127.0.0.1:{}/game", server.port()); }

    HttpClient::Callback record() {
        return [this, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            replies.push_back(response);
        };
    }

    HttpResponse awaitReply() {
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
    EXPECT_FALSE(client.isIdle());
    EXPECT_EQ(awaitReply().body, "hi");
    EXPECT_TRUE(client.isIdle());

    client.get(fmt::format("http://127.0.0.1:{}/", mute.port()), nullptr, {.read = 0s});
    client.get(url(), record());
    const std::string binary("P\0K", 3);
    EXPECT_THAT(server.answer(kEndOfHeaders, "HTTP/1.1 200 OK\r\n\r\n" + binary), StartsWith("GET /game "));
    const HttpResponse response = awaitReply();
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, binary);
}

TEST_F(Http, OnlyAWholeGoodReplySucceeds) {
    for (const char* reply :
         {"", "HTTP/1.1 404 Not Found\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut"}) {
        client.get(url(), record());
        server.answer(kEndOfHeaders, reply);
        EXPECT_FALSE(awaitReply().succeeded) << reply;
    }
    client.get("file:///etc/passwd", record());
    EXPECT_EQ(awaitReply().body, "");
    client.get(url(), record(), {.read = 1s});
    EXPECT_FALSE(awaitReply().succeeded) << "a silent server";
}

TEST_F(Http, PurgingDropsOpenRequestsUncalled) {
    const auto owner = std::make_shared<int>();
    const auto mustNotRun = [&] { return [owner](const HttpResponse&) { ADD_FAILURE(); }; };
    client.get("not a link", mustNotRun());
    client.get(url(), mustNotRun(), {.read = 0s});
    server.awaitClient();

    HttpClient::purge();
    Scheduler::sharedInstance().tick(0);
    EXPECT_EQ(owner.use_count(), 1);
}

}  // namespace
}  // namespace qan::test
