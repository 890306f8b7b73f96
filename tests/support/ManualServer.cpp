/*
 * Serves hand-written replies over a plain loopback socket. The constructor opens the listener,
 * and serve() then accepts one client, reads its request and sends the reply, blocking the calling
 * thread meanwhile. The callers of serve() own the descriptor it gives: one closes it at once, the
 * other keeps it until the destructor.
 */
#include "support/ManualServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qan::test {

ManualServer::ManualServer() : m_listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address asks for port 0, so the system picks a free one, and getsockname writes it back
    // into the address for m_port.
    if (::bind(m_listener, generic, size) != 0 || ::listen(m_listener, SOMAXCONN) != 0 ||
        ::getsockname(m_listener, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    m_port = ntohs(address.sin_port);
}

ManualServer::~ManualServer() {
    for (const int client : m_stalled) ::close(client);
    ::close(m_listener);
}

std::string ManualServer::answer(const std::string& requestEnd, const std::string& reply) const {
    std::string request;
    ::close(serve(requestEnd, reply, request));
    return request;
}

std::string ManualServer::answerAndStall(const std::string& requestEnd, const std::string& reply) {
    std::string request;
    m_stalled.push_back(serve(requestEnd, reply, request));
    return request;
}

int ManualServer::serve(const std::string& requestEnd, const std::string& reply, std::string& request) const {
    const int client = ::accept(m_listener, nullptr, nullptr);
    // Reads byte by byte so that nothing after requestEnd is consumed. It also stops when the
    // client hangs up or recv fails, so the request may then lack that ending.
    for (char byte = 0; !request.ends_with(requestEnd) && ::recv(client, &byte, 1, 0) == 1;) request += byte;
    ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    return client;
}

// Polls without accepting, so the client stays in the queue for a later answer().
void ManualServer::awaitClient() const {
    pollfd waiting{.fd = m_listener, .events = POLLIN};
    ::poll(&waiting, 1, -1);
}

}  // namespace qan::test
