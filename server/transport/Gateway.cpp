#include "transport/Gateway.h"

#include <sys/socket.h>

#include <spdlog/spdlog.h>
#include <algorithm>
#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "transport/Framing.h"
#include "transport/Writer.h"

namespace qan::server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadBlock = 64 << 10;
/// Accepted in one go, before the connections are served again.
constexpr int kAcceptedAtOnce = 16;

struct Connection {
    Connection(tcp::socket accepted, std::uint32_t from, std::size_t largestRequest)
        : socket(std::move(accepted)), reader(largestRequest), peer(from) {}

    tcp::socket socket;
    FrameReader reader;
    /// Of the frames sent to it that the writer has still to write; it writes to a copy of the socket.
    std::shared_ptr<Writer::Unsent> unsent;
    bool waiting = false;  ///< For its socket to have more.
    bool ready = false;    ///< For its turn.
    bool deaf = false;     ///< Its client does not read, so it is not heard either.
    Clock::time_point lastWhole = Clock::now();
    const std::uint32_t peer;
    int account = 0;  ///< Once it has logged in.
    /// The work that its turns have cost, counted from the moment it began to ask.
    Clock::duration used{0};
    /// What its last turn that served a request cost, which its next one is taken to cost too.
    Clock::duration lastTurn{0};
    /// Its place among those ready: where its next turn would end.
    Clock::duration turnEnds{0};
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesSentAtOnce = 0;  ///< Written by this thread, beside what the writer wrote.
};

}  // namespace

// Sockets are only waited on asynchronously; reads themselves are immediate. So no byte is ever in flight inside Asio,
// and `catchUp` can promise that everything that has arrived has been answered. The writer's thread writes what this
// one sends, in order, handed over after each turn; a frame that shows nothing of the save and has nothing unsent
// before it, this one writes itself, so that it waits neither for the disk nor for the writer.
// Connections take turns by the work that they cost: of those that have something, the one whose next turn would end
// soonest goes next, counting what its turns have cost so far and taking the next to cost what its last one did, for
// requests within a share of work and one block read. So a cheap request waits behind others' costly ones only for its
// own share of the work between them. One that comes back after a silence counts from where the others are, so that it
// cannot save up turns, and owes at most half a turn of work more than they: a client that asks often and cheaply, as
// a version check is, has soon had its share of a burst of costly turns that came at once, and would then wait behind
// all of them; so it goes again before the next of them. One that keeps asking, without coming back, owes what it
// has cost. A request is never cut short, so one that costs more than a turn makes its connection wait for as long as
// the others have had as much.
class Gateway::Loop {
public:
    Loop(Listener listener, const Limits& limits)
        : m_listener(std::move(listener)),
          m_limits(limits),
          m_sweep(m_io),
          m_writer(limits, {.relieved = [this](ConnectionId id) { asio::post(m_io, [this, id] { relieve(id); }); },
                            .broken = [this](ConnectionId id) { asio::post(m_io, [this, id] { close(id); }); },
                            .syncSave = m_listener.syncSave}) {}

    ~Loop() { stop(); }

    /// The writer goes last, since this thread may be waiting for it.
    void stop() {
        m_io.stop();
        if (m_thread.joinable()) m_thread.join();
        m_writer.stop();
    }

    bool start(std::uint16_t port) {
        if (!bind(port) || !listen()) return false;
        m_port = m_acceptor.local_endpoint().port();
        sweepQuietOnes();
        tickNow();
        m_writer.start();
        m_thread = std::thread([this, guard = asio::make_work_guard(m_io)] { m_io.run(); });
        return true;
    }

    std::uint16_t port() const { return m_port; }
    void setRefusal(std::string frame) { m_refusal = std::move(frame); }

    void run(const std::function<void()>& task) {
        std::packaged_task<void()> job([&] {
            catchUp();
            task();
            flushAll();
            m_writer.sync();
        });
        std::future<void> done = job.get_future();
        asio::post(m_io, [job = std::move(job)]() mutable { job(); });
        done.get();
    }

    void send(ConnectionId id, const std::shared_ptr<const std::string>& frame, bool droppable) {
        Connection* connection = find(id);
        if (!connection) return;
        *connection->unsent += frame->size();
        m_writer.send(id, frame, droppable);
        if (!connection->deaf && *connection->unsent > m_limits.unreadBytes) hearOrNot(id, *connection);
    }

    /// Nothing else is to be written to the connection, so the writer's thread does not touch its socket meanwhile.
    /// What the socket does not take, or an error, is left to the writer, which closes a broken connection.
    void sendAtOnce(ConnectionId id, std::string frame) {
        Connection* connection = find(id);
        if (!connection) return;
        if (m_paced || *connection->unsent > 0)
            return send(id, std::make_shared<const std::string>(std::move(frame)), false);
        const ssize_t written =
            ::send(connection->socket.native_handle(), frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        const std::size_t taken = written > 0 ? static_cast<std::size_t>(written) : 0;
        connection->bytesSentAtOnce += taken;
        if (taken == frame.size()) {
            ++m_sentAtOnce;
            return;
        }
        send(id, std::make_shared<const std::string>(frame.substr(taken)), false);
    }

    void setTicker(std::chrono::milliseconds interval, std::function<void()> tick) {
        m_tickInterval = interval;
        m_tick = std::move(tick);
    }

    /// Of the account's connections, the latest few stay.
    void admit(ConnectionId id, int account) {
        Connection* connection = find(id);
        if (!connection || connection->account == account) return;
        connection->account = account;
        std::vector<ConnectionId> ofAccount;
        for (const auto& [other, each] : m_connections) {
            if (each.account == account) ofAccount.push_back(other);
        }
        // Ids grow with time.
        for (std::size_t index = 0; index + m_limits.connectionsPerAccount < ofAccount.size(); ++index) {
            if (ofAccount[index] != id) close(ofAccount[index]);
        }
    }

    std::uint32_t peer(ConnectionId id) const {
        const auto found = m_connections.find(id);
        return found == m_connections.end() ? 0 : found->second.peer;
    }

    void closeConnections() {
        for (ConnectionId id : connections()) close(id);
    }

    void setListening(bool listening) {
        asio::error_code ignored;
        m_acceptor.close(ignored);
        if (bind(m_port) && listening) listen();
    }

    std::vector<ConnectionId> connections() const {
        std::vector<ConnectionId> ids;
        for (const auto& entry : m_connections) ids.push_back(entry.first);
        return ids;
    }

    Traffic traffic() {
        Traffic traffic;
        m_writer.sync([&] { traffic = m_writer.traffic(); });
        traffic.received = m_traffic.received;
        traffic.sent += m_sentAtOnce;
        for (const auto& entry : m_connections) traffic.heldBytes += entry.second.reader.heldBytes();
        return traffic;
    }

    std::optional<ConnectionTraffic> traffic(std::uint16_t clientPort) {
        for (const auto& [id, connection] : m_connections) {
            asio::error_code ignored;
            if (connection.socket.remote_endpoint(ignored).port() != clientPort) continue;
            std::pair<std::uint64_t, bool> sent;
            m_writer.sync([&, id = id] { sent = m_writer.traffic(id); });
            return {{connection.bytesReceived, sent.first + connection.bytesSentAtOnce, sent.second}};
        }
        return std::nullopt;
    }

    void changePace(const std::function<void(Pace&)>& change) {
        m_writer.sync([&] {
            m_writer.changePace([&](Pace& pace) {
                change(pace);
                m_paced = pace.held || pace.delay.count() > 0 || pace.bytesPerWrite > 0;
            });
        });
    }

private:
    bool bind(std::uint16_t port) {
        asio::error_code error;
        m_acceptor.open(tcp::v4(), error);
        if (!error) m_acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) m_acceptor.non_blocking(true, error);
        if (!error) m_acceptor.bind({asio::ip::address_v4::loopback(), port}, error);
        return !error;
    }

    bool listen() {
        asio::error_code error;
        m_acceptor.listen(tcp::acceptor::max_listen_connections, error);
        if (!error) awaitConnections();
        return !error;
    }

    void awaitConnections() {
        m_acceptor.async_wait(tcp::acceptor::wait_read, [this](asio::error_code error) {
            if (!error) acceptInBatches();
        });
    }

    /// The others are served between batches, so that a new connection has its turn before many more come.
    void acceptInBatches() {
        switch (acceptSome()) {
            case Accepted::All: return awaitConnections();
            case Accepted::Some: return asio::post(m_io, [this] { acceptInBatches(); });
            case Accepted::Stopped: return;
        }
    }

    enum class Accepted { All, Some, Stopped };

    Accepted acceptSome() {
        for (int accepted = 0; accepted < kAcceptedAtOnce; ++accepted) {
            asio::error_code error;
            tcp::socket socket = m_acceptor.accept(error);
            if (error) {
                return error != asio::error::invalid_argument && m_acceptor.is_open() ? Accepted::All
                                                                                      : Accepted::Stopped;
            }
            socket.non_blocking(true, error);
            socket.set_option(tcp::no_delay(true), error);
            const tcp::endpoint remote = socket.remote_endpoint(error);
            const std::uint32_t peer = error ? 0 : remote.address().to_v4().to_uint();
            if (!makeRoom(peer)) {
                turnAway(socket);
                continue;
            }
            const ConnectionId id = ++m_lastId;
            Connection& connection =
                m_connections.try_emplace(id, std::move(socket), peer, m_limits.largestRequest).first->second;
            connection.used = m_now;
            connection.unsent = m_writer.open(id, connection.socket.native_handle());
            awaitTurn(id);
        }
        return Accepted::Some;
    }

    /// Within the caps, or else in the place of the connection that has been idle the longest without logging in: of
    /// the peer's own when the peer has as many as it may have before they log in, else of all. Logged in, they count
    /// by account, since many players may share an address; one of them gives way only when every place is taken by
    /// those that have logged in, and then only one that has sent nothing for a while.
    bool makeRoom(std::uint32_t peer) {
        const auto isGuest = [](const Connection& connection) { return connection.account == 0; };
        const auto isPeersGuest = [&](const Connection& connection) {
            return isGuest(connection) && connection.peer == peer;
        };
        const auto guests =
            std::ranges::count_if(m_connections, [&](const auto& entry) { return isPeersGuest(entry.second); });
        if (guests >= std::min(m_limits.connectionsPerPeer, m_limits.connections)) return closeIdlest(isPeersGuest);
        if (std::ssize(m_connections) < m_limits.connections || closeIdlest(isGuest)) return true;
        const Clock::time_point late = Clock::now() - m_limits.idleTime;
        return closeIdlest([&](const Connection& connection) { return connection.lastWhole <= late; });
    }

    bool closeIdlest(const std::function<bool(const Connection&)>& mayGo) {
        ConnectionId idlest = 0;
        Clock::time_point since = Clock::time_point::max();
        for (const auto& [id, connection] : m_connections) {
            if (mayGo(connection) && connection.lastWhole < since)
                std::tie(idlest, since) = std::pair(id, connection.lastWhole);
        }
        if (idlest == 0) return false;
        ++m_tally.madeRoom;
        tellTally();
        close(idlest);
        return true;
    }

    /// Says why, if the socket takes it at once, and closes.
    void turnAway(tcp::socket& socket) {
        ++m_tally.turnedAway;
        tellTally();
        asio::error_code ignored;
        if (!m_refusal.empty()) socket.write_some(asio::buffer(m_refusal), ignored);
        socket.close(ignored);
    }

    /// Connections turned away, or closed for new ones, are told in the log as counts, once a second at most, since
    /// peers may come without end.
    void tellTally() {
        if (m_tally.armed) return;
        m_tally.armed = true;
        m_tallyTimer.expires_after(std::chrono::seconds(1));
        m_tallyTimer.async_wait([this](asio::error_code error) {
            if (error) return;
            if (m_tally.madeRoom > 0) {
                spdlog::info("server: closed {} connections that had not logged in or were idle, for new ones",
                             m_tally.madeRoom);
            }
            if (m_tally.turnedAway > 0) {
                spdlog::info("server: turned {} connections away, as {} were open", m_tally.turnedAway,
                             m_connections.size());
            }
            m_tally = {};
        });
    }

    /// The connection waits for its turn when it holds whole frames, or else for its socket to have more.
    void awaitTurn(ConnectionId id) {
        Connection* connection = find(id);
        if (!connection || connection->waiting || connection->ready || connection->deaf) return;
        if (connection->reader.hasWholeFrame()) return markReady(id, *connection);
        connection->waiting = true;
        connection->socket.async_wait(tcp::socket::wait_read, [this, id](asio::error_code error) {
            Connection* stillOpen = find(id);
            if (!stillOpen) return;
            stillOpen->waiting = false;
            if (!error) markReady(id, *stillOpen);
        });
    }

    void markReady(ConnectionId id, Connection& connection) {
        connection.ready = true;
        connection.used = std::clamp(connection.used, m_now, m_now + m_limits.workPerTurn / 2);
        enqueue(id, connection);
        if (std::exchange(m_turnPosted, true)) return;
        asio::post(m_io, [this] { nextTurn(); });
    }

    /// Among those ready, a turn that would end soonest goes first, as if the turns of all were cut into slivers of
    /// work and shared out: a cheap request waits behind the costly ones of others only as long as its own share of
    /// work is spent.
    void enqueue(ConnectionId id, Connection& connection) {
        connection.turnEnds = connection.used + connection.lastTurn;
        m_ready.emplace(connection.turnEnds, id);
    }

    /// Serves the connection whose turn would end soonest, and lets the others' events in before the next turn.
    void nextTurn() {
        m_turnPosted = false;
        if (m_ready.empty()) return;
        const ConnectionId next = m_ready.extract(m_ready.begin()).value().second;
        Connection& chosen = *find(next);
        chosen.ready = false;
        m_now = chosen.used;
        serve(next);
        flushAll();
        awaitTurn(next);
        if (m_turnPosted || m_ready.empty()) return;
        m_turnPosted = true;
        asio::post(m_io, [this] { nextTurn(); });
    }

    /// One turn: requests within its share of work, and one block read. False when there was nothing to do.
    bool serve(ConnectionId id) {
        Connection* connection = find(id);
        if (!connection) return false;
        hearOrNot(id, *connection);
        if (connection->deaf) return false;
        const Clock::time_point turn = Clock::now();
        const auto spent = [&] { return Clock::now() - turn; };
        bool busy = false;
        bool served = false;
        bool hasRead = false;
        // Kept in the count over all connections as it changes, since a request may close any of them.
        std::size_t counted = connection->reader.bufferedBytes();
        const auto recount = [&] {
            const std::size_t buffered = connection->reader.bufferedBytes();
            m_unfinished = m_unfinished + buffered - counted;
            counted = buffered;
        };
        while (spent() < m_limits.workPerTurn && *connection->unsent <= m_limits.unreadBytes) {
            if (const std::optional<Request> request = connection->reader.next()) {
                recount();
                ++m_traffic.received;
                busy = served = true;
                connection->lastWhole = Clock::now();
                m_listener.onRequest(id, *request);
                if (!find(id)) return true;
                continue;
            }
            if (!find(id)) return true;
            if (connection->reader.isLost() || hasRead) break;
            hasRead = true;
            std::array<char, kReadBlock> block;
            asio::error_code error;
            const std::size_t size = connection->socket.read_some(asio::buffer(block), error);
            if (error == asio::error::would_block) break;
            if (error) {
                close(id);
                return true;
            }
            busy = true;
            connection->bytesReceived += size;
            connection->reader.append({block.data(), size});
            recount();
        }
        if (!find(id)) return true;
        // A connection served while it waits for its turn, as when catching up, keeps its place by what it has cost.
        if (connection->ready) m_ready.erase({connection->turnEnds, id});
        const Clock::duration cost = spent();
        if (served) connection->lastTurn = cost;
        connection->used += cost;
        if (connection->ready) enqueue(id, *connection);
        if (connection->reader.isLost()) {
            close(id);
            return true;
        }
        countUnfinished();
        return busy;
    }

    /// Past the limit, the connection that holds the most of frames begun is closed.
    void countUnfinished() {
        if (m_unfinished <= m_limits.unfinishedBytes) return;
        std::size_t all = 0;
        ConnectionId greediest = 0;
        std::size_t most = 0;
        for (const auto& [id, connection] : m_connections) {
            const std::size_t buffered = connection.reader.bufferedBytes();
            all += buffered;
            if (buffered > most) std::tie(greediest, most) = std::pair(id, buffered);
        }
        m_unfinished = all;
        if (all <= m_limits.unfinishedBytes) return;
        spdlog::info("server: closed a connection that held {} bytes of frames begun", most);
        close(greediest);
        countUnfinished();
    }

    void sweepQuietOnes() {
        m_sweep.expires_after(std::max<Clock::duration>(m_limits.quiet / 4, std::chrono::milliseconds(10)));
        m_sweep.async_wait([this](asio::error_code error) {
            if (error) return;
            const Clock::time_point now = Clock::now();
            for (ConnectionId id : connections()) {
                // An idle player costs only a place, which the cap bounds; a frame begun and left holds memory.
                const Connection& connection = *find(id);
                if (connection.reader.bufferedBytes() == 0 || connection.lastWhole + m_limits.quiet > now) continue;
                spdlog::info("server: closed a connection that sent nothing whole for {} ms", m_limits.quiet.count());
                close(id);
            }
            sweepQuietOnes();
        });
    }

    /// The writer too, so that what a client has still to read is known.
    void catchUp() {
        while (acceptSome() == Accepted::Some) {
        }
        for (bool busy = true; busy;) {
            busy = false;
            for (ConnectionId id : connections()) busy = serve(id) || busy;
            flushAll();
            m_writer.sync();
        }
        for (ConnectionId id : connections()) awaitTurn(id);
    }

    /// What the turns sent goes to the writer, to leave once what they changed of the save is on the disk.
    void flushAll() { m_writer.hand(m_listener.saveCommits ? m_listener.saveCommits() : 0); }

    void tickNow() {
        if (!m_tick) return;
        m_ticker.expires_after(m_tickInterval);
        m_ticker.async_wait([this](asio::error_code error) {
            if (error) return;
            m_tick();
            flushAll();
            tickNow();
        });
    }

    void relieve(ConnectionId id) {
        if (Connection* connection = find(id)) hearOrNot(id, *connection);
    }

    /// A client is heard again once it has read most of what it was sent.
    void hearOrNot(ConnectionId id, Connection& connection) {
        const bool deaf =
            connection.deaf ? *connection.unsent > m_limits.unreadBytes / 2 : *connection.unsent > m_limits.unreadBytes;
        if (deaf == connection.deaf) return;
        connection.deaf = deaf;
        if (!deaf) awaitTurn(id);
    }

    void close(ConnectionId id) {
        const auto found = m_connections.find(id);
        if (found == m_connections.end()) return;
        if (found->second.ready) m_ready.erase({found->second.turnEnds, id});
        m_unfinished -= found->second.reader.bufferedBytes();
        m_writer.close(id);
        m_connections.erase(found);
        m_listener.onClosed(id);
    }

    Connection* find(ConnectionId id) {
        const auto found = m_connections.find(id);
        return found == m_connections.end() ? nullptr : &found->second;
    }

    struct Tally {
        int turnedAway = 0;
        int madeRoom = 0;
        bool armed = false;
    };

    Listener m_listener;
    Limits m_limits;
    std::string m_refusal;
    asio::io_context m_io;
    tcp::acceptor m_acceptor{m_io};
    asio::steady_timer m_sweep;
    asio::steady_timer m_ticker{m_io};
    std::chrono::milliseconds m_tickInterval{0};
    std::function<void()> m_tick;
    asio::steady_timer m_tallyTimer{m_io};
    /// Of the connections waiting for their turns, by the work that their turns have cost.
    std::set<std::pair<Clock::duration, ConnectionId>> m_ready;
    std::size_t m_unfinished = 0;  ///< Bytes of frames begun, over all connections.
    Tally m_tally;
    /// The work that the connection served last had cost before its turn: where a connection that comes back begins.
    Clock::duration m_now{0};
    bool m_turnPosted = false;
    std::map<ConnectionId, Connection> m_connections;
    ConnectionId m_lastId = 0;
    std::uint16_t m_port = 0;
    Traffic m_traffic;
    std::uint64_t m_sentAtOnce = 0;  ///< Frames written whole by this thread.
    bool m_paced = false;            ///< The writer's pace holds frames back, or splits them.
    Writer m_writer;
    std::thread m_thread;
};

Gateway::Gateway(Listener listener, const Limits& limits)
    : m_loop(std::make_unique<Loop>(std::move(listener), limits)) {}

Gateway::~Gateway() = default;

bool Gateway::start(std::uint16_t port) {
    return m_loop->start(port);
}

void Gateway::stop() {
    m_loop->stop();
}

std::uint16_t Gateway::port() const {
    return m_loop->port();
}

void Gateway::run(const std::function<void()>& task) {
    m_loop->run(task);
}

void Gateway::send(ConnectionId id, std::string frame, bool droppable) {
    if (!frame.empty()) m_loop->send(id, std::make_shared<const std::string>(std::move(frame)), droppable);
}

void Gateway::send(ConnectionId id, const std::shared_ptr<const std::string>& frame, bool droppable) {
    if (!frame->empty()) m_loop->send(id, frame, droppable);
}

void Gateway::sendAtOnce(ConnectionId id, std::string frame) {
    if (!frame.empty()) m_loop->sendAtOnce(id, std::move(frame));
}

void Gateway::setTicker(std::chrono::milliseconds interval, std::function<void()> tick) {
    m_loop->setTicker(interval, std::move(tick));
}

void Gateway::admit(ConnectionId id, int account) {
    m_loop->admit(id, account);
}

std::uint32_t Gateway::peer(ConnectionId id) const {
    return m_loop->peer(id);
}

void Gateway::setRefusal(std::string frame) {
    m_loop->setRefusal(std::move(frame));
}

void Gateway::closeConnections() {
    m_loop->closeConnections();
}

void Gateway::setListening(bool listening) {
    m_loop->setListening(listening);
}

void Gateway::changePace(const std::function<void(Pace&)>& change) {
    m_loop->changePace(change);
}

std::vector<ConnectionId> Gateway::connections() const {
    return m_loop->connections();
}

Traffic Gateway::traffic() {
    return m_loop->traffic();
}

std::optional<ConnectionTraffic> Gateway::traffic(std::uint16_t clientPort) {
    return m_loop->traffic(clientPort);
}

}  // namespace qan::server
