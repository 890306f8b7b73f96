/*
 * Joins a game, its save, a web service and a socket gateway into one server, and gives tests the
 * handles to disturb and inspect it. A request comes in on the gateway's thread, passes the test
 * script or the game in onRequest, and leaves as frames, with deliveries for other sessions sent
 * before or after the reply. Game, realm and script have no locks here: once start has returned,
 * the public methods reach them through jobs given to Gateway::run, apart from one flag that is
 * fixed by then. The jobs write into the caller's locals, so run must not return before its job
 * has ended.
 */
#include "LocalServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>
#include <stdexcept>

#include "game/Call.h"
#include "game/Game.h"
#include "game/Outbox.h"
#include "game/ReadFile.h"
#include "rules/Rules.h"
#include "transport/Framing.h"
#include "transport/Gateway.h"

namespace qan::server {
namespace {

// The log is cut from its oldest end as soon as either bound is passed: 4096 requests, or 4 << 20
// = 4194304 bytes of payload.
constexpr std::size_t kLoggedRequests = 4096;
constexpr std::size_t kLoggedBytes = 4 << 20;
constexpr const char* kFull = "The server is full. Please try again in a while.";
/// How often the world's clock looks for timers that have come due.
constexpr std::chrono::milliseconds kTick{250};

constexpr const char* kNotice =
    "Welcome to Qan!\n\n"
    "Two worlds are open. In Dawn Meadow you start afresh with your first pets. "
    "In Elder Peaks a new hero is already strong and rich.\n\n"
    "Come back on each of your first seven days for a present. Your progress is saved as you play.";

}  // namespace

/// What tests have asked for, and what they may look at.
struct LocalServer::Script {
    struct Answer {
        std::optional<Key> key;
        std::optional<Response> response;  ///< Nothing: status 0 under the usual reply key.
    };

    // Hands out the first planned answer that fits and removes it, so that each is used once. The
    // whole queue is searched, not just its head: with a keyless answer first and one for key K
    // second, a request of key K and serial 0 passes the first, as it awaits no reply, and takes
    // the second.
    std::optional<Answer> takeAnswer(const Request& request) {
        const auto fits = [&](const Answer& answer) {
            return answer.key ? answer.key == request.key : request.serial != 0;
        };
        const auto found = std::ranges::find_if(answers, fits);
        if (found == answers.end()) return std::nullopt;
        // Moved out before the erase, which destroys the element and leaves `found` invalid.
        Answer answer = std::move(*found);
        answers.erase(found);
        return answer;
    }

    // Keeps `loggedBytes` equal to the payload bytes in the log. A single payload above the byte
    // bound pushes out everything, itself included, and the loop ends with an empty log and a
    // count of 0.
    void record(const Request& request) {
        if (!keeping) return;
        log.push_back(request);
        loggedBytes += request.payload.size();
        while (log.size() > kLoggedRequests || loggedBytes > kLoggedBytes) {
            loggedBytes -= log.front().payload.size();
            log.pop_front();
        }
    }

    std::deque<Answer> answers;
    std::deque<Request> log;
    std::size_t loggedBytes = 0;
    // Set in start before the gateway runs and not changed afterwards, which lets requests() read
    // it outside a job.
    bool keeping = false;
    bool silent = false;
};

// The gateway is made in start, which has its limits and callbacks; until then the pointer is
// null, and the destructor allows for that.
LocalServer::LocalServer() : m_game(std::make_unique<Game>()), m_script(std::make_unique<Script>()) {}

LocalServer::~LocalServer() {
    // The thread reads `m_gateway`, so it must end before that pointer is touched.
    if (m_gateway) m_gateway->stop();
}

// Each early return destroys the half-built server through its unique_ptr, so the destructor may
// stop a gateway that was never started.
std::unique_ptr<LocalServer> LocalServer::start(const Options& options, std::string& error) {
    // The constructor is private and so out of reach of make_unique. The callbacks below hold the
    // bare `self`, which stays right when the unique_ptr goes to the caller, because the object
    // itself does not move.
    std::unique_ptr<LocalServer> server(new LocalServer);
    LocalServer* self = server.get();
    server->m_gateway = std::make_unique<Gateway>(
        Gateway::Listener{
            .onRequest = [self](ConnectionId id, const Request& request) { self->onRequest(id, request); },
            .onClosed = [self](ConnectionId id) { self->m_game->forget(id); },
            // No reply or push leaves before what its request changed is on the disk. Those of a busy moment wait
            // for it together, on the writer's thread, while this one serves on.
            .saveCommits = [self] { return self->m_game->realm().file.commits(); },
            .syncSave = [self] { return self->m_game->realm().file.syncCommits(); },
        },
        options.limits);
    server->m_gateway->setRefusal(encodeFrame(notice(NoticeKind::Error, kFull), 0));
    server->m_script->keeping = options.keepRequests;
    Realm& realm = server->m_game->realm();
    realm.random.seed(options.seed);
    realm.seed = options.seed;
    realm.limits = options.limits;
    if (options.frozenAt) realm.calendar.freezeAt(*options.frozenAt);
    realm.file.setWriteGate(options.saveWriteGate);
    realm.file.setRecentBudget(options.limits.recentRows);
    realm.newAccounts = PeerQuota(options.limits.newAccountsPerPeer, options.limits.newAccountInterval);
    // The clock, the write gate and the limits are set before this, so that they already hold
    // while the save is opened.
    if (!options.dataDir.empty() && !realm.file.open(options.dataDir, error)) return nullptr;

    server->m_web.setNotice(kNotice);
    if (!options.packageDir.empty()) {
        const std::filesystem::path database = options.packageDir / "data.db";
        // The same file serves twice: its raw bytes go to the web service, and its content is
        // loaded into the realm. If either fails, the server does not start.
        const std::optional<std::string> bytes = readFile(database);
        if (!bytes || !realm.data.load(database)) {
            error = "cannot read " + database.string();
            return nullptr;
        }
        server->m_web.setDatabase(*bytes);
    }

    // The table can be changed directly here because the gateway is not running yet; later
    // additions go through addRules.
    if (options.rules) options.rules(realm.rules);
    if (!server->m_game->start()) {
        error = "cannot write the save";
        return nullptr;
    }
    realm.file.groupCommits();
    // A tick answers nobody, so it makes only the pass for deliveries that would follow a reply.
    server->m_gateway->setTicker(kTick, [self] {
        self->m_game->fireDueTimers();
        self->deliver(self->m_game->takeDeliveries(), true);
    });

    // Gives nullptr so that a failed start takes one statement. The port named is the one asked
    // for, so a failure to get any free port is reported as port 0.
    const auto portTaken = [&](std::uint16_t port) {
        error = fmt::format("cannot listen on {}:{}", kAddress, port);
        return nullptr;
    };
    if (!server->m_web.start(options.webPort, options.limits.webRequestTime)) return portTaken(options.webPort);
    // The gateway starts last, because all the steps above touch the realm outside a job and so
    // need that no request can arrive yet.
    if (!server->m_gateway->start(options.gatewayPort)) return portTaken(options.gatewayPort);
    return server;
}

// A request is answered by the script or by the game, not by both: one that meets a planned answer
// changes nothing in the game. Frames leave in a fixed order: deliveries that precede the reply,
// the reply, then those that follow it.
void LocalServer::onRequest(ConnectionId connection, const Request& request) {
    m_script->record(request);
    if (m_script->silent) return;

    std::vector<Response> frames;
    bool stateless = false;
    if (const std::optional<Script::Answer> answer = m_script->takeAnswer(request)) {
        // Without a planned response, a failure goes out under the key that the rules name for
        // replies to this request. The serial is then overwritten, whatever the test had put
        // there.
        frames = {answer->response.value_or(failure(m_game->realm().rules.replyKey(request.key)))};
        frames.front().serial = request.serial;
    } else {
        frames = m_game->handle(connection, m_gateway->peer(connection), request);
        const RuleTable::Rule* rule = m_game->realm().rules.find(request.key);
        // Stays false for planned answers and for keys without a rule, so those take the ordinary
        // path that waits for the save.
        stateless = rule && rule->access == Access::Stateless;
    }
    // Taken once into a local, as both passes below pick from the same list.
    const std::vector<Delivery> deliveries = m_game->takeDeliveries();
    deliver(deliveries, false);
    for (const Response& frame : frames) {
        std::string bytes = encodeFrame(frame, request.destination);
        // Its reply shows nothing of the save, so it need not wait for the writes of others' requests.
        if (stateless) {
            m_gateway->sendAtOnce(connection, std::move(bytes));
        } else {
            m_gateway->send(connection, std::move(bytes));
        }
    }
    deliver(deliveries, true);
    // Asked after the handling, because this very request may have been the login that gave the
    // session its account. An id of 0 means that it has none.
    if (const int account = m_game->session(connection).accountId) m_gateway->admit(connection, account);
}

void LocalServer::deliver(const std::vector<Delivery>& deliveries, bool followingReply) {
    // A line for a thousand sessions is framed once for each world.
    const Response* framed = nullptr;
    std::map<std::int32_t, std::shared_ptr<const std::string>> bytes;
    for (const Delivery& delivery : deliveries) {
        if (delivery.followsReply != followingReply) continue;
        // Frames are compared by pointer, not by content, so the cache helps while deliveries of
        // one frame stand side by side. For frames A, A, B, A in one world, A is encoded twice,
        // which costs work but sends the same bytes.
        if (delivery.frame.get() != framed) {
            framed = delivery.frame.get();
            bytes.clear();
        }
        // A reference to the map's own slot, null at first; filling it keeps the bytes for the
        // next delivery to that world.
        std::shared_ptr<const std::string>& frame = bytes[delivery.world];
        if (!frame) frame = std::make_shared<const std::string>(encodeFrame(*delivery.frame, delivery.world));
        m_gateway->send(delivery.connection, frame, delivery.droppable);
    }
}

std::uint16_t LocalServer::gatewayPort() const {
    return m_gateway->port();
}

std::uint16_t LocalServer::webPort() const {
    return m_web.port();
}

Traffic LocalServer::settle() {
    Traffic traffic;
    m_gateway->run([&] { traffic = m_gateway->traffic(); });
    return traffic;
}

std::optional<ConnectionTraffic> LocalServer::settle(std::uint16_t clientPort) {
    std::optional<ConnectionTraffic> traffic;
    m_gateway->run([&] { traffic = m_gateway->traffic(clientPort); });
    return traffic;
}

std::vector<Request> LocalServer::requests() {
    // Throws instead of giving an empty list, which a test could mistake for a client that sent
    // nothing.
    if (!m_script->keeping) throw std::logic_error("This server was started without keeping the requests it hears");
    std::vector<Request> requests;
    m_gateway->run([&] { requests.assign(m_script->log.begin(), m_script->log.end()); });
    return requests;
}

std::vector<Request> LocalServer::requests(Key key) {
    std::vector<Request> matching = requests();
    std::erase_if(matching, [&](const Request& request) { return request.key != key; });
    return matching;
}

int LocalServer::connectionCount() {
    int count = 0;
    m_gateway->run([&] { count = static_cast<int>(m_gateway->connections().size()); });
    return count;
}

std::size_t LocalServer::heldBytes() {
    std::size_t bytes = 0;
    // All three amounts are read in one job, so that no request can move bytes from one to another
    // in between.
    m_gateway->run(
        [&] { bytes = m_gateway->traffic().heldBytes + m_script->loggedBytes + m_game->realm().file.heldBytes(); });
    return bytes;
}

void LocalServer::setSilent(bool silent) {
    m_gateway->run([&] { m_script->silent = silent; });
}

void LocalServer::setHolding(bool holding) {
    // Changes one field of the pace and leaves the others, so that holding, delay and split writes
    // can be combined.
    m_gateway->run([&] { m_gateway->changePace([&](Pace& pace) { pace.held = holding; }); });
}

void LocalServer::setDelay(std::chrono::milliseconds delay) {
    m_gateway->run([&] { m_gateway->changePace([&](Pace& pace) { pace.delay = delay; }); });
}

void LocalServer::splitWrites(std::size_t bytesPerWrite) {
    m_gateway->run([&] { m_gateway->changePace([&](Pace& pace) { pace.bytesPerWrite = bytesPerWrite; }); });
}

void LocalServer::dropConnections() {
    m_gateway->run([&] { m_gateway->closeConnections(); });
}

void LocalServer::setReachable(bool reachable) {
    m_web.setAvailable(reachable);
    m_gateway->run([&] {
        // Listening stops before the connections are closed, so that a client that reconnects at
        // once finds no listener.
        m_gateway->setListening(reachable);
        if (!reachable) m_gateway->closeConnections();
    });
}

void LocalServer::refuseNext(std::optional<Key> key) {
    // No response is stored: onRequest builds the failure later, since its key depends on the
    // request that meets it.
    m_gateway->run([&] { m_script->answers.push_back({key, std::nullopt}); });
}

void LocalServer::refuseNextWithNotice(const std::string& text, std::optional<Key> key) {
    answerNext(notice(NoticeKind::Warning, text), key);
}

void LocalServer::answerNext(Response response, std::optional<Key> key) {
    m_gateway->run([&] { m_script->answers.push_back({key, std::move(response)}); });
}

void LocalServer::forgetAnswers() {
    m_gateway->run([&] { m_script->answers.clear(); });
}

void LocalServer::push(const Response& response) {
    // Framed for world 0, so every connection gets the same bytes whatever world its session is
    // in.
    sendBytes(encodeFrame(response, 0));
}

void LocalServer::push(Key key, const google::protobuf::MessageLite& message) {
    push({key, message.SerializeAsString()});
}

void LocalServer::sendNotice(NoticeKind kind, const std::string& text) {
    push(notice(kind, text));
}

void LocalServer::sendBytes(const std::string& bytes) {
    const auto shared = std::make_shared<const std::string>(bytes);
    m_gateway->run([&] {
        for (ConnectionId id : m_gateway->connections()) m_gateway->send(id, shared);
    });
}

void LocalServer::advanceTime(std::chrono::seconds time) {
    m_gateway->run([&] {
        m_game->realm().calendar.advance(time);
        // The next tick would find these timers too; firing them in this job means that they have
        // run when the call returns.
        m_game->fireDueTimers();
        deliver(m_game->takeDeliveries(), true);
    });
}

void LocalServer::addRules(const std::function<void(RuleTable&)>& add) {
    m_gateway->run([&] { add(m_game->realm().rules); });
}

std::vector<int> LocalServer::serverPlayers() {
    std::vector<int> ids;
    m_gateway->run([&] { ids.assign(m_game->realm().serverPlayers.begin(), m_game->realm().serverPlayers.end()); });
    return ids;
}

void LocalServer::inspect(const std::function<void(Game&)>& look) {
    m_gateway->run([&] {
        look(*m_game);
        m_game->realm().file.rollBack();
    });
}

void LocalServer::changeConditions(const std::function<void(Conditions&)>& change) {
    m_gateway->run([&] { change(m_game->realm().conditions); });
}

void LocalServer::offerUpdate(int resourceVersion, const FileSet& files) {
    // The web service has the files before the conditions name their link, so that no client is
    // sent to a link that is not yet served.
    const std::string link = m_web.setUpdate(files);
    changeConditions([&](Conditions& conditions) { conditions.update = {resourceVersion, link}; });
}

protocol::MsgPlayerLoginResponse LocalServer::snapshot() {
    protocol::MsgPlayerLoginResponse snapshot;
    m_gateway->run([&] {
        Realm& realm = m_game->realm();
        if (const Role* role = realm.file.roleToRead(realm.latestRoleId)) snapshot = role->snapshot();
        realm.file.rollBack();  // Only read.
    });
    return snapshot;
}

bool LocalServer::settleTestPurchase(const std::string& orderId, const std::string& amount) {
    // The order names its role: "T<role>-<number>".
    int roleId = 0;
    // Steps over the leading letter without checking it; an empty id gives an empty range. For
    // "T12-3", from_chars reads 12 and stops at the dash. Without a number after the letter, the
    // role stays 0.
    const char* begin = orderId.data() + std::min<std::size_t>(1, orderId.size());
    std::from_chars(begin, orderId.data() + orderId.size(), roleId);
    // The bare name would find this method, so `server::` is needed to reach the free function.
    return changeRole(roleId, [&](Call& call) { return server::settleTestPurchase(call, orderId, amount); });
}

bool LocalServer::withCall(const std::function<bool(Call&)>& action) {
    int roleId = 0;
    // This job ends before changeRole starts its own, so a login may come in between; the action
    // still goes to the role read here.
    m_gateway->run([&] { roleId = m_game->realm().latestRoleId; });
    return changeRole(roleId, action);
}

// No value in `pushes` means that the action did not go through, while an empty list is a success
// with nothing to send. Each push is framed anew for the world of the session that gets it.
bool LocalServer::changeRole(int roleId, const std::function<bool(Call&)>& action) {
    std::optional<std::vector<Response>> pushes;
    m_gateway->run([&] {
        pushes = m_game->withRole(roleId, action);
        for (ConnectionId id : m_gateway->connections()) {
            const Session session = m_game->session(id);
            if (!pushes || session.roleId != roleId) continue;
            for (const Response& push : *pushes) m_gateway->send(id, encodeFrame(push, session.world));
        }
    });
    return pushes.has_value();
}

bool LocalServer::withPlayer(const std::function<void(Player&)>& action) {
    std::optional<std::vector<Response>> pushes;
    m_gateway->run([&] {
        // The role is looked up, changed and matched against the sessions in one job, so no login
        // can change `latestRoleId` between these steps.
        pushes = m_game->withLatestRole(action);
        for (ConnectionId id : m_gateway->connections()) {
            const Session session = m_game->session(id);
            if (!pushes || session.roleId != m_game->realm().latestRoleId) continue;
            for (const Response& push : *pushes) m_gateway->send(id, encodeFrame(push, session.world));
        }
    });
    return pushes.has_value();
}

}  // namespace qan::server
