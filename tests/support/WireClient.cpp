/*
 * Speaks the server's framed protocol over a plain socket. A request is framed, written and
 * counted, and then `collect` reads bytes into a buffer from which `takeFrames` cuts whole frames.
 * When the server object is at hand, the end of an answer is found by comparing byte counts at
 * both ends; otherwise it is the arrival of the awaited serial. `enterWorld` chains the requests
 * that bring a player into a world.
 */
#include "support/WireClient.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <google/protobuf/message_lite.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "PBAccountCenter.pb.h"

namespace qan::test {
namespace {

using server::Key;
using server::Response;

// The header holds, by offset: 0 a fixed number, 4 the destination, 8 and 9 the key, 10 the
// serial, 14 a zero, 15 the gzip flag, and 16 the length of the frame, header included.
constexpr std::size_t kHeaderSize = 20;
// What a body holds ahead of its payload: one byte, three 32-bit numbers and one more byte, 1 + 12
// + 1. In an answer the last of them is the status.
constexpr std::size_t kPrefixSize = 14;
constexpr std::size_t kLargestBody = 64 << 20;

// Most significant byte first, as `int32At` reads it back: 258 becomes 0, 0, 1, 2.
std::string int32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The bytes are taken as unsigned, since a signed one from 128 up would spread its sign over the
// higher bits.
std::uint32_t int32At(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (unsigned char byte : bytes.substr(offset, 4)) value = value << 8 | byte;
    return value;
}

}  // namespace

// The pointer leads into `frames`, so it holds only as long as that vector is left unchanged.
const Response* Answers::find(Key key) const {
    const auto found = std::ranges::find(frames, key, &Response::key);
    return found == frames.end() ? nullptr : &*found;
}

std::vector<std::string> Answers::keys() const {
    std::vector<std::string> keys;
    for (const Response& frame : frames) {
        keys.push_back(fmt::format("{},{}{}", frame.key.main, frame.key.sub, frame.ok ? "" : "!"));
    }
    return keys;
}

WireClient::WireClient(server::LocalServer& server, int peer) : WireClient(server.gatewayPort(), peer) {
    // Having the server at hand is what makes `collect` settle with it rather than wait for a
    // serial.
    m_server = &server;
}

WireClient::WireClient(std::uint16_t gatewayPort, int peer) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in from{.sin_family = AF_INET};
    // Peer 2 connects from 127.0.0.2. The port stays 0, so the system picks a free one.
    from.sin_addr.s_addr = htonl((INADDR_LOOPBACK & 0xFFFFFF00) | static_cast<std::uint8_t>(peer));
    ::bind(m_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(gatewayPort)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    socklen_t size = sizeof from;
    // The port that the system picked is the name under which `settleWithServer` asks the server
    // about this connection.
    if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&from), &size) == 0) m_port = ntohs(from.sin_port);
}

WireClient::~WireClient() {
    ::close(m_socket);
}

Answers WireClient::ask(Key key, const google::protobuf::MessageLite& message) {
    return ask(key, message.SerializeAsString());
}

Answers WireClient::ask(Key key, const std::string& payload) {
    return askAs(++m_serial, key, payload);
}

Answers WireClient::askAs(int serial, Key key, const std::string& payload) {
    write(frame(serial, key, payload));
    // Read by `collect` when there is no server to ask; it stays in force for later calls until
    // another request replaces it.
    m_awaited = serial;
    return collect();
}

std::string WireClient::frame(int serial, Key key, const std::string& payload) const {
    const std::string body = '\1' + int32(0) + int32(loginId) + int32(0) + '\1' + payload;
    const std::string command = {static_cast<char>(key.main), static_cast<char>(key.sub)};
    return int32(0xA001) + int32(destination) + command + int32(serial) + std::string(2, '\0') +
           int32(kHeaderSize + body.size()) + body;
}

// The first 15 bytes of the plain header stay as they are; the flag is set, and the length is told
// anew for the packed body. The prefix is packed along with the payload.
std::string WireClient::gzippedFrame(int serial, Key key, const std::string& payload) const {
    const std::string plain = frame(serial, key, payload);
    const std::string body = server::gzip(std::string_view(plain).substr(kHeaderSize));
    return plain.substr(0, 15) + '\1' + int32(kHeaderSize + body.size()) + body;
}

void WireClient::write(const std::string& bytes) {
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the test process.
    const ssize_t written = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Just what the socket took is counted, because `settleWithServer` waits until the server has
    // received that many bytes.
    if (written > 0) m_written += static_cast<std::size_t>(written);
}

std::size_t WireClient::writeSome(const std::string& bytes) {
    const ssize_t written = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (written <= 0) return 0;
    m_written += static_cast<std::size_t>(written);
    return static_cast<std::size_t>(written);
}

Answers WireClient::collect() {
    Answers answers;
    if (m_server) {
        settleWithServer();
        takeFrames(answers);
        return answers;
    }
    const auto answered = [&] {
        return m_awaited == 0 ||
               std::ranges::find(answers.frames, m_awaited, &Response::serial) != answers.frames.end();
    };
    // One pass is made even when no reply is awaited, so frames that have already arrived are
    // still given.
    do {
        readAvailable();
        takeFrames(answers);
    } while (m_connected && !answered() && awaitInput());
    return answers;
}

// Cuts whole frames off the front of the input and leaves an unfinished one for the next call.
// With 50 bytes buffered and a first frame of 34, the other 16 stay, being too few even for a
// header.
void WireClient::takeFrames(Answers& answers) {
    std::string_view rest = m_input;
    while (rest.size() >= kHeaderSize && rest.size() >= int32At(rest, 16)) {
        const std::size_t length = int32At(rest, 16);
        std::string body(rest.substr(kHeaderSize, length - kHeaderSize));
        if (rest[15] == 1) {
            // The length in the header is that of the packed frame, so the body is cut out first
            // and unpacked afterwards.
            body = server::gunzip(body, kLargestBody).value();
            ++m_compressedFrames;
        }
        answers.frames.push_back({.key = {static_cast<std::uint8_t>(rest[8]), static_cast<std::uint8_t>(rest[9])},
                                  .payload = body.substr(kPrefixSize),
                                  .ok = body[kPrefixSize - 1] != 0,
                                  .serial = static_cast<int>(int32At(rest, 10))});
        rest.remove_prefix(length);
    }
    // `rest` is a view into `m_input`, so the buffer may be shortened only once the loop is done
    // with it.
    m_input.erase(0, m_input.size() - rest.size());
}

/// Bytes on their way through the loopback are seen by neither end at once on a busy machine, so what was written is
/// counted at both ends: this returns once the server has read all that this client wrote and written all that it is
/// going to, and this client has read all of that. A server that does not hear a client that does not read has frames
/// waiting for it, which are read first. A server that has closed the connection, or not yet taken it, knows it no
/// more: what it said is then read up to the close.
void WireClient::settleWithServer() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMs);
    const auto remaining = [&] {
        // Rounded up, so that a last fraction of a millisecond still counts as time left. Past the
        // deadline the result is held at 0, since poll would take a negative time as no limit at
        // all.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
    };
    while (m_connected && remaining() > 0) {
        readAvailable();
        const std::optional<server::ConnectionTraffic> traffic = m_server->settle(m_port);
        if (traffic && traffic->waiting) continue;
        if (!traffic || traffic->received < m_written) {
            // Either the server does not know the connection or some written bytes have not
            // reached it. Neither need show up as input here, so the wait is short and the server
            // is asked again.
            awaitInput(1);
        } else if (m_read >= traffic->sent) {
            return;
        } else {
            // The server has sent more than has been read, so input is bound to come and the wait
            // can last until it does.
            awaitInput(remaining());
        }
    }
    readAvailable();
}

/// False when nothing came in that time.
bool WireClient::awaitInput(int milliseconds) {
    pollfd wanted{.fd = m_socket, .events = POLLIN};
    return ::poll(&wanted, 1, milliseconds) > 0;
}

void WireClient::readAvailable() {
    std::array<char, 65536> block;
    ssize_t size = 0;
    while ((size = ::recv(m_socket, block.data(), block.size(), MSG_DONTWAIT)) > 0) {
        m_input.append(block.data(), size);
        m_read += static_cast<std::uint64_t>(size);
    }
    // A size of 0 is the other end's close. EAGAIN only means that nothing is left to read for
    // now; another error counts as a lost connection.
    if (size == 0 || errno != EAGAIN) m_connected = false;
}

protocol::MsgPlayerLoginResponse enterWorld(WireClient& client, const std::string& user, const std::string& name,
                                            std::int32_t world) {
    protocol::MsgLoginRequest account;
    account.set_username(user);
    const auto accepted = client.ask(kAccountLogin, account).get<protocol::MsgLoginResponse>(kAccountLogin.reply);
    // Both fields go into every frame built from here on, so they must be set before the game
    // login is asked for.
    client.loginId = static_cast<int>(accepted.id());
    client.destination = world;
    protocol::MsgLoginGameRequest game;
    game.set_loginkey(accepted.msg());
    // A code other than 0 is taken to mean that the account has no role on this world yet.
    if (client.ask(kLoginGame, game).get<protocol::MsgLoginGameResponse>(kLoginGame.reply).code() != 0) {
        protocol::MsgCreatePlayerRequest role;
        role.set_name(name);
        client.ask(kCreatePlayer, role);
    }
    protocol::MsgPlayerLoginRequest role;
    role.set_name(name);
    return client.ask(kPlayerLogin, role).get<protocol::MsgPlayerLoginResponse>(kPlayerLogin.reply);
}

}  // namespace qan::test
