#include "Net/XSocketRevThread.h"

#include <array>

#include "Net/ODSocket.h"
#include "Net/PendingRequests.h"
#include "Net/XSocketDelegate.h"
#include "core/Log.h"

namespace qan {
namespace {

/// The next frame that has a body; nothing when the connection is over.
std::optional<QNSegment> readSegment(ODSocket& socket) {
    QNSegment segment;
    const QNSegment::Header& header = segment.header();
    while (header.dataLength <= QNSegment::kHeaderLength) {
        std::array<uint8_t, QNSegment::kHeaderLength> bytes;
        if (!socket.Recv(bytes)) return std::nullopt;
        segment.initInputSegmentHeader(bytes);
    }
    if (header.dataLength > QNSegment::kMaxLength) {
        log::warn("closing the link: a frame claims {} bytes", header.dataLength);
        return std::nullopt;
    }

    std::vector<uint8_t> body(header.dataLength - QNSegment::kHeaderLength);
    log::debug("socket recv seril {} main {:x}, sub {:x} body len = {}", header.serial, header.main, header.sub,
               body.size());
    if (!socket.Recv(body)) return std::nullopt;
    segment.initInputSegmentBodyData(std::move(body));
    return segment;
}

}  // namespace

void XSocketRevThread::start(ODSocket& socket, PendingRequests& requests) {
    m_thread = std::thread([this, &socket, &requests] { receiveLoop(socket, requests); });
}

void XSocketRevThread::startDispatching() {
    m_dispatcher = Scheduler::sharedInstance().every(0, [this](float) { recvDispacher(); });
}

std::deque<QNSegment> XSocketRevThread::stop() {
    m_dispatcher.cancel();
    if (m_thread.joinable()) m_thread.join();
    m_undelivered = 0;
    m_connectionLost = false;
    return std::exchange(m_queue, {});
}

void XSocketRevThread::receiveLoop(ODSocket& socket, PendingRequests& requests) {
    while (auto segment = readSegment(socket)) {
        // Counted before the request stops waiting, so that the link never looks idle with a reply on its way.
        ++m_undelivered;
        // A server that is wrong, or not ours, must not keep what waits for a reply from timing out.
        if (!requests.frameArrived(segment->serial())) {
            --m_undelivered;
            log::warn("dropped frame {:x}/{:x}: serial {} was never sent", segment->header().main,
                      segment->header().sub, segment->serial());
            continue;
        }
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(*segment));
    }
    // What is queued is still delivered: a server's last words often say why it hung up.
    m_connectionLost = true;
    socket.Shutdown();
}

std::optional<QNSegment> XSocketRevThread::takeFirst() {
    const std::lock_guard lock(m_mutex);
    if (m_queue.empty()) return std::nullopt;
    QNSegment segment = std::move(m_queue.front());
    m_queue.pop_front();
    --m_undelivered;
    return segment;
}

void XSocketRevThread::recvDispacher() {
    auto segment = takeFirst();
    if (segment && m_delegate) m_delegate->dispatch(*segment);
}

}  // namespace qan
