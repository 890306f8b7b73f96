#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>

namespace qan {

/// One TCP connection with blocking operations, all of which Shutdown() ends at once from any thread. The descriptor
/// is closed only by the destructor, so no thread can meet a number that has been given to another file.
class ODSocket {
public:
    ODSocket();
    ~ODSocket();
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    bool Connect(const std::string& address, uint16_t port);
    /// Writes all the bytes. A connection that the peer has closed gives false, never a signal.
    bool Send(std::span<const uint8_t> bytes);
    /// Fills the whole buffer. False at the end of the stream or on an error.
    bool Recv(std::span<uint8_t> buffer);
    void Shutdown();

    uint16_t localPort() const;
    uint64_t bytesSent() const { return m_bytesSent; }
    /// Bytes count only once the reader has come back for more, and so is done with them.
    uint64_t bytesHandled() const { return m_bytesHandled; }

private:
    /// Sleeps until the socket is ready for `events`; false once it has been shut down.
    bool Select(short events);

    const int m_socket;
    /// Becomes readable at Shutdown(), which alone would not stop a connect that has yet to begin.
    const int m_shutdownEvent;

    uint64_t m_bytesReceived = 0;
    std::atomic<uint64_t> m_bytesHandled = 0;
    std::atomic<uint64_t> m_bytesSent = 0;
};

}  // namespace qan
