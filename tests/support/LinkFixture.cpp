/*
 * Connects the game's link to a gateway in the same process and lets a test play the server's
 * side. Requests reach onRequest, which keeps them and may echo them, while the test reads and
 * sends through m_gateway.run. The waiting methods tick the scheduler without moving its time, so
 * only pass with a positive value brings time-outs nearer.
 */
#include "support/LinkFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "Net/NetSettings.h"
#include "core/Scheduler.h"
#include "transport/Framing.h"

namespace qan::test {
namespace {

using namespace std::chrono_literals;

constexpr int32_t kServerModule = 0x3001;
constexpr auto kPatience = 30s;

int countEntries(const char* folder) {
    // A default iterator marks the end of the folder.
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

LinkFixture::LinkFixture() : m_gateway({std::bind_front(&LinkFixture::onRequest, this), [](server::ConnectionId) {}}) {
    // Port 0 leaves the choice to the system, so the port can be read only after the start.
    EXPECT_TRUE(m_gateway.start(0));
    NetSettings::sharedInstance().socketPort = m_gateway.port();
}

LinkFixture::~LinkFixture() {
    // Ends the game's side while the gateway, a member, still exists.
    purgeSingletons();
}

void LinkFixture::onRequest(server::ConnectionId connection, const server::Request& request) {
    m_requests.push_back(request);
    // The request is kept even when it gets no echo. Serial 0 is never echoed.
    if (!m_echoing || request.serial == 0) return;
    const server::Response echo{.key = request.key.reply(), .payload = request.payload, .serial = request.serial};
    m_gateway.send(connection, server::encodeFrame(echo, kServerModule));
}

void LinkFixture::startEchoing() {
    // Requests that came before this stay unanswered.
    m_gateway.run([this] { m_echoing = true; });
}

server::Request LinkFixture::awaitRequest(size_t count) {
    // Counts from 1: for 2, it waits until two have come and returns the one at index 1.
    if (runUntil([&] { return requests().size() >= count; })) return requests()[count - 1];
    ADD_FAILURE() << "request " << count << " never reached the gateway";
    return {};
}

server::Request LinkFixture::awaitRequest(server::Key key, size_t after) {
    std::optional<server::Request> found;
    const auto arrived = [&] {
        const std::vector<server::Request> heard = requests();
        // The first `after` requests are skipped. With 3 heard and `after` at 5, the search starts
        // at the end and finds nothing, instead of running out of range.
        const auto first =
            std::find_if(heard.begin() + static_cast<std::ptrdiff_t>(std::min(after, heard.size())), heard.end(),
                         [key](const server::Request& request) { return request.key == key; });
        if (first != heard.end()) found = *first;
        return found.has_value();
    };
    if (runUntil(arrived)) return *found;
    ADD_FAILURE() << "no request " << int{key.main} << "," << int{key.sub} << " reached the gateway after " << after;
    return {};
}

std::vector<server::Request> LinkFixture::requests() {
    std::vector<server::Request> copy;
    // A copy, so the caller can go through it while further requests come in.
    m_gateway.run([&] { copy = m_requests; });
    return copy;
}

int LinkFixture::connectionCount() {
    int count = 0;
    m_gateway.run([&] { count = static_cast<int>(m_gateway.connections().size()); });
    return count;
}

std::string LinkFixture::frameBytes(const server::Response& response) {
    return server::encodeFrame(response, kServerModule);
}

void LinkFixture::serverSends(const server::Response& response) {
    serverSendsBytes(frameBytes(response));
}

void LinkFixture::serverSendsBytes(const std::string& bytes) {
    m_gateway.run([&] {
        // Goes to every open connection; with none open, the bytes go nowhere.
        for (const server::ConnectionId connection : m_gateway.connections()) m_gateway.send(connection, bytes);
    });
}

void LinkFixture::serverHangsUp() {
    m_gateway.run([this] { m_gateway.closeConnections(); });
}

void LinkFixture::pass(float seconds) {
    Scheduler::sharedInstance().tick(seconds);
}

bool LinkFixture::runUntil(const std::function<bool()>& condition) {
    return waitUntil([&] {
        // Gives the link its turn before each look at the condition.
        pass(0);
        return condition();
    });
}

bool LinkFixture::waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the clock, so it is tried at least once. The patience is in
    // real time, and nothing is ticked here; runUntil is for conditions that need the scheduler.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(50us);
    }
    return true;
}

int LinkFixture::threadCount() {
    return countEntries("/proc/self/task");
}

int LinkFixture::descriptorCount() {
    // The open folder is itself a descriptor and is counted too, so compare two counts rather than
    // trust one.
    return countEntries("/proc/self/fd");
}

}  // namespace qan::test
