#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Conditions.h"
#include "transport/Limits.h"
#include "transport/Message.h"
#include "transport/WebService.h"

namespace google::protobuf {
class MessageLite;
}

namespace qan::protocol {
class MsgPlayerLoginResponse;
}

namespace qan::server {

class Call;
class Game;
class Gateway;
class Player;
class RuleTable;
struct Delivery;

/// A whole game server on the loopback interface: gateway, web service, rules and save.
/// It runs on threads of its own until it is destroyed. Every method may be called from any other thread, and takes
/// effect after the requests that have already arrived.
///
///     std::string error;
///     auto server = LocalServer::start({.dataDir = folder, .packageDir = package}, error);
///     connect(LocalServer::kAddress, server->gatewayPort());
class LocalServer {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    struct Options {
        std::filesystem::path dataDir = {};     ///< Where the save is kept; empty: in memory only.
        std::filesystem::path packageDir = {};  ///< Holds data.db; empty: a world without pets or items.
        std::uint16_t gatewayPort = 0;          ///< 0: any free port.
        std::uint16_t webPort = 0;
        std::uint32_t seed = 1;                                 ///< Of every chance in the rules.
        std::optional<std::chrono::sys_seconds> frozenAt = {};  ///< The time, if it is to move only by `advanceTime`.
        std::function<bool()> saveWriteGate = {};  ///< Asked before each step of writing the save; false fails it.
        Limits limits = {};
        std::function<void(RuleTable&)> rules = {};  ///< Of a test's own, added before the start, over the server's.
        bool keepRequests = false;  ///< For `requests()`, which a test may read; a game has no use for them.
    };

    /// Null, with one line in `error`, when a port, the save or the package cannot be had.
    static std::unique_ptr<LocalServer> start(const Options& options, std::string& error);
    ~LocalServer();

    std::uint16_t gatewayPort() const;
    std::uint16_t webPort() const;

    /// Settles a payment order that this server gave out as a test purchase of the offer of that price in cents, as
    /// the publisher would once the player has paid; no money is taken. False for an order that is not open.
    bool settleTestPurchase(const std::string& orderId, const std::string& amount);

    // The rest is for tests. First, what happened.

    /// Answers whatever has arrived, then counts. With nothing `waiting`, a client that has written `received` frames
    /// and read `sent` frames has nothing more to expect.
    Traffic settle();
    /// The same for the one connection that comes from a port; nothing when there is none.
    std::optional<ConnectionTraffic> settle(std::uint16_t clientPort);
    /// The latest requests, oldest first, answered or not; as many as fit in a few megabytes. Only a server started to
    /// keep them has them: any other throws.
    std::vector<Request> requests();
    std::vector<Request> requests(Key key);
    int connectionCount();
    /// What requests and connections hold in memory: frames begun or unsent, the requests above, the saved rows.
    std::size_t heldBytes();

    // A bad network.

    /// While silent the server logs requests, but neither applies nor answers them.
    void setSilent(bool silent);
    /// While holding it applies requests but keeps its frames back; at the end they leave together, in one write.
    void setHolding(bool holding);
    void setDelay(std::chrono::milliseconds delay);
    /// Writes frames in pieces of this size; 0 for whole frames.
    void splitWrites(std::size_t bytesPerWrite);
    /// Closes every connection; held and delayed frames are lost.
    void dropConnections();
    /// While unreachable there are no connections, new ones are refused and the web service gives errors.
    void setReachable(bool reachable);

    // Answers of the test's own. Each meets the next request of `key`, or without a key the next that awaits a reply,
    // and keeps it from being applied.

    /// Status 0.
    void refuseNext(std::optional<Key> key = {});
    /// A warning notice under the request's serial.
    void refuseNextWithNotice(const std::string& text, std::optional<Key> key = {});
    /// Any frame, under the request's serial.
    void answerNext(Response response, std::optional<Key> key = {});
    /// Forgets the answers above that no request has met yet.
    void forgetAnswers();

    // Frames for every connection.

    void push(const Response& response);
    void push(Key key, const google::protobuf::MessageLite& message);
    void sendNotice(NoticeKind kind, const std::string& text);
    void sendBytes(const std::string& bytes);

    // The world.

    void advanceTime(std::chrono::seconds time);
    /// Closes a world, refuses logins and the like.
    void changeConditions(const std::function<void(Conditions&)>& change);
    /// Offers the files as a resource update to clients with an older resource version.
    void offerUpdate(int resourceVersion, const FileSet& files);
    WebService& web() { return m_web; }

    /// The snapshot of the role that logged in last; an empty one when there is none.
    protocol::MsgPlayerLoginResponse snapshot();
    /// Reads or changes that role, on the server's thread. Changes are saved and pushed as a rule's would be.
    /// False when there is no such role or the change could not be saved.
    bool withPlayer(const std::function<void(Player&)>& action);
    /// The same through a rule's whole call, the world's tables included; false also when the action gives false.
    bool withCall(const std::function<bool(Call&)>& action);

    /// Rules of the test's own, in place of the server's for the same requests.
    void addRules(const std::function<void(RuleTable&)>& add);
    /// The roles that the server plays, by id.
    std::vector<int> serverPlayers();
    /// Reads the save's shared tables, or anything else of the world, on the server's thread; what it changes is
    /// undone.
    void inspect(const std::function<void(Game&)>& look);

private:
    struct Script;

    LocalServer();
    void onRequest(int connection, const Request& request);
    /// Sends what the game has for the other sessions, around the asker's own frames.
    void deliver(const std::vector<Delivery>& deliveries, bool followingReply);
    /// Runs the action as a rule on the role, and sends its pushes to the role's connections.
    bool changeRole(int roleId, const std::function<bool(Call&)>& action);

    WebService m_web;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<Script> m_script;
    std::unique_ptr<Gateway> m_gateway;  // Last, so that its thread ends before what it uses.
};

}  // namespace qan::server
