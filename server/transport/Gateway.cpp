#include "transport/Gateway.h"

#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <deque>
#include <future>
#include <map>
#include <thread>

#include "transport/Framing.h"

namespace qan::server {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

/// Long enough for the peer to read the pieces of a split frame one by one.
constexpr std::chrono::microseconds kPauseBetweenPieces{200};

struct QueuedFrame {
    Clock::time_point due;
    std::string unwritten;
};

struct Connection {
    explicit Connection(tcp::socket accepted) : socket(std::move(accepted)), timer(socket.get_executor()) {}

    tcp::socket socket;
    asio::steady_timer timer;
    FrameReader reader;
    std::deque<QueuedFrame> queue;
    bool writeScheduled = false;
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesSent = 0;
};

}  // namespace

// Sockets are only waited on asynchronously; reads and writes themselves are immediate. So no byte is ever in flight
// inside Asio, and `catchUp` can promise that everything that has arrived has been answered.
class Gateway::Loop {
public:
    explicit Loop(Listener listener) : m_listener(std::move(listener)) {}

    ~Loop() { stop(); }

    void stop() {
        m_io.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    bool start(std::uint16_t port) {
        if (!bind(port) || !listen()) return false;
        m_port = m_acceptor.local_endpoint().port();
        m_thread = std::thread([this, guard = asio::make_work_guard(m_io)] { m_io.run(); });
        return true;
    }

    std::uint16_t port() const { return m_port; }

    void run(const std::function<void()>& task) {
        std::packaged_task<void()> job([&] {
            catchUp();
            task();
            flushAll();
        });
        std::future<void> done = job.get_future();
        asio::post(m_io, [job = std::move(job)]() mutable { job(); });
        done.get();
    }

    void send(ConnectionId id, std::string frame) {
        if (Connection* connection = find(id))
            connection->queue.push_back({Clock::now() + pace.delay, std::move(frame)});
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

    Traffic traffic() const {
        Traffic traffic = m_traffic;
        if (pace.held) return traffic;
        for (const auto& entry : m_connections) traffic.waiting += entry.second.queue.size();
        return traffic;
    }

    std::optional<ConnectionTraffic> traffic(std::uint16_t clientPort) const {
        for (const auto& [id, connection] : m_connections) {
            asio::error_code ignored;
            if (connection.socket.remote_endpoint(ignored).port() != clientPort) continue;
            return {{connection.bytesReceived, connection.bytesSent, !pace.held && !connection.queue.empty()}};
        }
        return std::nullopt;
    }

    Pace pace;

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
            if (error) return;
            if (acceptAll()) awaitConnections();
        });
    }

    /// False when the acceptor has stopped listening.
    bool acceptAll() {
        for (;;) {
            asio::error_code error;
            tcp::socket socket = m_acceptor.accept(error);
            if (error) return error != asio::error::invalid_argument && m_acceptor.is_open();
            socket.non_blocking(true, error);
            socket.set_option(tcp::no_delay(true), error);
            const ConnectionId id = ++m_lastId;
            awaitRequests(id, m_connections.try_emplace(id, std::move(socket)).first->second);
        }
    }

    void awaitRequests(ConnectionId id, Connection& connection) {
        connection.socket.async_wait(tcp::socket::wait_read, [this, id](asio::error_code error) {
            if (error) return;
            read(id);
            flushAll();
            if (Connection* stillOpen = find(id)) awaitRequests(id, *stillOpen);
        });
    }

    void read(ConnectionId id) {
        Connection* connection = find(id);
        if (!connection) return;
        std::array<char, 16384> block;
        asio::error_code error;
        while (!error && !connection->reader.isLost()) {
            const std::size_t size = connection->socket.read_some(asio::buffer(block), error);
            connection->bytesReceived += size;
            connection->reader.append({block.data(), size});
            while (const std::optional<Request> request = connection->reader.next()) {
                ++m_traffic.received;
                m_listener.onRequest(id, *request);
            }
        }
        if (error == asio::error::would_block) return;
        flush(id);
        close(id);
    }

    void catchUp() {
        acceptAll();
        for (ConnectionId id : connections()) read(id);
        flushAll();
    }

    void flushAll() {
        for (ConnectionId id : connections()) flush(id);
    }

    /// Writes every frame that is due in one go, and arranges for the rest.
    void flush(ConnectionId id) {
        Connection* connection = find(id);
        if (!connection || connection->writeScheduled || pace.held) return;

        asio::error_code error;
        const std::string due = dueBytes(*connection);
        if (!due.empty()) strikeWritten(*connection, connection->socket.write_some(asio::buffer(due), error));
        if (error && error != asio::error::would_block) return close(id);
        if (connection->queue.empty()) return;

        connection->writeScheduled = true;
        const auto resume = [this, id](asio::error_code) {
            if (Connection* stillOpen = find(id)) stillOpen->writeScheduled = false;
            flush(id);
        };
        if (error) return connection->socket.async_wait(tcp::socket::wait_write, resume);
        connection->timer.expires_at(std::max(connection->queue.front().due, Clock::now() + kPauseBetweenPieces));
        connection->timer.async_wait(resume);
    }

    std::string dueBytes(const Connection& connection) const {
        std::string bytes;
        for (const QueuedFrame& frame : connection.queue) {
            if (frame.due > Clock::now()) break;
            bytes += frame.unwritten;
        }
        return pace.bytesPerWrite > 0 ? bytes.substr(0, pace.bytesPerWrite) : bytes;
    }

    void strikeWritten(Connection& connection, std::size_t size) {
        connection.bytesSent += size;
        std::deque<QueuedFrame>& queue = connection.queue;
        while (!queue.empty() && size >= queue.front().unwritten.size()) {
            size -= queue.front().unwritten.size();
            queue.pop_front();
            ++m_traffic.sent;
        }
        if (!queue.empty()) queue.front().unwritten.erase(0, size);
    }

    void close(ConnectionId id) {
        if (m_connections.erase(id) > 0) m_listener.onClosed(id);
    }

    Connection* find(ConnectionId id) {
        const auto found = m_connections.find(id);
        return found == m_connections.end() ? nullptr : &found->second;
    }

    Listener m_listener;
    asio::io_context m_io;
    tcp::acceptor m_acceptor{m_io};
    std::map<ConnectionId, Connection> m_connections;
    ConnectionId m_lastId = 0;
    std::uint16_t m_port = 0;
    Traffic m_traffic;
    std::thread m_thread;
};

Gateway::Gateway(Listener listener) : m_loop(std::make_unique<Loop>(std::move(listener))) {}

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

void Gateway::send(ConnectionId id, std::string frame) {
    if (!frame.empty()) m_loop->send(id, std::move(frame));
}

void Gateway::closeConnections() {
    m_loop->closeConnections();
}

void Gateway::setListening(bool listening) {
    m_loop->setListening(listening);
}

Gateway::Pace& Gateway::pace() {
    return m_loop->pace;
}

std::vector<ConnectionId> Gateway::connections() const {
    return m_loop->connections();
}

Traffic Gateway::traffic() const {
    return m_loop->traffic();
}

std::optional<ConnectionTraffic> Gateway::traffic(std::uint16_t clientPort) const {
    return m_loop->traffic(clientPort);
}

}  // namespace qan::server
