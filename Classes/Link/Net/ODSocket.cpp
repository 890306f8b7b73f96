/*
 * Runs a non-blocking TCP socket as if it blocked: Connect, Send and Recv sleep in Select until
 * the socket is ready, then try the system call. Select also watches an event descriptor that
 * Shutdown writes to, which is how another thread wakes a sleeper.
 */
#include "Net/ODSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace qan {
namespace {

// Readiness can be gone by the time of the call, and a signal can interrupt it; both lead back to
// Select. Call this right after the system call, before errno changes.
bool shouldRetry(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

}  // namespace

// A descriptor that could not be made stays negative, and Connect then returns false.
ODSocket::ODSocket()
    : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)),
      m_shutdownEvent(eventfd(0, EFD_CLOEXEC)) {}

ODSocket::~ODSocket() {
    if (m_socket >= 0) close(m_socket);
    if (m_shutdownEvent >= 0) close(m_shutdownEvent);
}

bool ODSocket::Connect(const std::string& address, uint16_t port) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    if (m_socket < 0 || m_shutdownEvent < 0 || inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) return false;

    // Every write is a whole frame. Holding one back would only delay a request that follows an unanswered frame.
    const int enabled = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);

    if (connect(m_socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) return true;
    // Writable only means that the attempt is over. SO_ERROR tells whether it succeeded.
    if (errno != EINPROGRESS || !Select(POLLOUT)) return false;
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool ODSocket::Send(std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        if (!Select(POLLOUT)) return false;
        const ssize_t count = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (shouldRetry(count)) continue;
        if (count <= 0) return false;
        bytes = bytes.subspan(count);
        m_bytesSent += count;
    }
    return true;
}

bool ODSocket::Recv(std::span<uint8_t> buffer) {
    while (!buffer.empty()) {
        // After a Recv of 20 bytes bytesHandled() still leaves them out; the next Recv adds them
        // here, before it sleeps.
        m_bytesHandled = m_bytesReceived;
        if (!Select(POLLIN)) return false;
        const ssize_t count = recv(m_socket, buffer.data(), buffer.size(), 0);
        if (shouldRetry(count)) continue;
        if (count <= 0) return false;
        buffer = buffer.subspan(count);
        m_bytesReceived += count;
    }
    return true;
}

// Nothing reads the event back, so it stays readable and every later Select fails as well.
void ODSocket::Shutdown() {
    eventfd_write(m_shutdownEvent, 1);
    shutdown(m_socket, SHUT_RDWR);
}

uint16_t ODSocket::localPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool ODSocket::Select(short events) {
    pollfd watched[] = {{m_socket, events, 0}, {m_shutdownEvent, POLLIN, 0}};
    while (poll(watched, std::size(watched), -1) < 0) {
        if (errno != EINTR) return false;
    }
    // A shutdown wins even if the socket is ready too. An error on the socket counts as ready, and
    // the call that follows reports it.
    return watched[1].revents == 0;
}

}  // namespace qan
