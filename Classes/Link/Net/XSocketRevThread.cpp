#include "Net/XSocketRevThread.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "Net/ODSocket.h"
#include "Net/PendingRequests.h"
#include "Net/XSocketDelegate.h"
#include "core/Log.h"

namespace qan {
namespace {

/// Of the main thread's time each frame, for frames that need not be delivered at once.
constexpr auto kDeliveryBudget = std::chrono::milliseconds(4);

/// What a queued frame holds in memory.
std::size_t bytesOf(QNSegment& segment) {
    return sizeof(QNSegment) + segment.input().getStreamData().size();
}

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

void XSocketRevThread::startDispatching(PendingRequests& requests) {
    m_requests = &requests;
    m_dispatcher = Scheduler::sharedInstance().every(0, [this](float) { recvDispacher(); });
}

std::deque<QNSegment> XSocketRevThread::stop() {
    m_dispatcher.cancel();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_room.notify_one();
    if (m_thread.joinable()) m_thread.join();
    m_undelivered = 0;
    m_connectionLost = false;
    m_full = false;
    m_requests = nullptr;
    const std::lock_guard lock(m_mutex);
    m_stopping = false;
    m_queuedBytes = 0;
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
        if (!queue(std::move(*segment))) return;
    }
    // What is queued is still delivered: a server's last words often say why it hung up.
    m_connectionLost = true;
    socket.Shutdown();
}

bool XSocketRevThread::queue(QNSegment segment) {
    const std::size_t bytes = bytesOf(segment);
    std::unique_lock lock(m_mutex);
    // One frame always fits, however large: the bound is on what waits behind it.
    const auto hasRoom = [&] { return m_stopping || m_queue.empty() || m_queuedBytes + bytes <= m_mostQueuedBytes; };
    if (!hasRoom()) {
        m_full = true;
        m_room.wait(lock, hasRoom);
        m_full = false;
    }
    if (m_stopping) return false;
    m_queuedBytes += bytes;
    m_queue.push_back(std::move(segment));
    return true;
}

std::optional<QNSegment> XSocketRevThread::take() {
    std::optional<QNSegment> segment;
    {
        const std::lock_guard lock(m_mutex);
        if (m_queue.empty()) return std::nullopt;
        segment = std::move(m_queue.front());
        m_queue.pop_front();
        m_queuedBytes -= bytesOf(*segment);
    }
    m_room.notify_one();
    return segment;
}

std::size_t XSocketRevThread::framesThroughLastReply() {
    const std::lock_guard lock(m_mutex);
    const auto reply = std::ranges::find_if(m_queue.rbegin(), m_queue.rend(), &QNSegment::serial);
    return static_cast<std::size_t>(m_queue.rend() - reply);
}

/// The frame's request stops waiting as it is handled, not as it arrives: a reply that lies in the queue has not
/// answered anyone yet.
void XSocketRevThread::deliver(QNSegment& segment, PendingRequests& requests) {
    requests.handled(segment.serial());
    --m_undelivered;
    if (m_delegate) m_delegate->dispatch(segment);
}

void XSocketRevThread::recvDispacher() {
    const auto end = std::chrono::steady_clock::now() + kDeliveryBudget;
    const std::size_t due = framesThroughLastReply();
    // A delegate may stop the link, which empties the queue and forgets the requests.
    for (std::size_t delivered = 0; m_requests; ++delivered) {
        if (delivered >= due && std::chrono::steady_clock::now() >= end) return;
        auto segment = take();
        if (!segment) return;
        deliver(*segment, *m_requests);
    }
}

}  // namespace qan
