/*
 * Tracks the requests that await a reply and moves them through a time-out: add and frameArrived
 * keep the pending list, age moves it to the timed-out batch, resume ends the time-out and
 * takeTimedOut hands the batch over for sending again. Public methods lock the mutex, since the
 * send thread adds while other threads ask.
 */
#include "Net/PendingRequests.h"

#include <algorithm>

namespace qan {

// Serial 0 marks a frame that is not tracked. A serial already pending is only made young again,
// so sending it twice leaves one entry.
void PendingRequests::add(const QNSegment& request) {
    if (request.serial() == 0) return;
    const std::lock_guard lock(m_mutex);
    const auto known =
        std::ranges::find(m_pending, request.serial(), [](const Entry& e) { return e.request.serial(); });
    if (known != m_pending.end()) {
        known->age = 0;
    } else {
        m_pending.push_back({request});
    }
}

void PendingRequests::remove(int32_t serial) {
    const std::lock_guard lock(m_mutex);
    erasePending(serial);
}

// Any frame proves that the link is alive, so all ages restart: the time-out measures silence, not
// one request's wait. A frame during a time-out ends it, and its request leaves the batch so that
// it is not sent again.
void PendingRequests::frameArrived(int32_t serial) {
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_inTimeOut, false)) m_lateReply = true;
    erasePending(serial);
    std::erase_if(m_timedOut, [serial](const QNSegment& request) { return request.serial() == serial; });
    for (Entry& entry : m_pending) entry.age = 0;
}

// True once for each time-out, as the flag then blocks further ageing. One overdue request takes
// all the pending ones with it, however young.
bool PendingRequests::age(float seconds) {
    const std::lock_guard lock(m_mutex);
    if (m_inTimeOut) return false;
    for (Entry& entry : m_pending) {
        entry.age += seconds;
        if (entry.age >= kRequestTimeout) m_inTimeOut = true;
    }
    if (!m_inTimeOut) return false;

    // While an earlier batch still waits, what timed out now is the recovery's own login, which it sends afresh.
    if (m_timedOut.empty()) {
        for (Entry& entry : m_pending) m_timedOut.push_back(std::move(entry.request));
    }
    m_pending.clear();
    return true;
}

void PendingRequests::resume() {
    const std::lock_guard lock(m_mutex);
    m_inTimeOut = false;
}

std::vector<QNSegment> PendingRequests::takeTimedOut() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_timedOut, {});
}

bool PendingRequests::takeLateReply() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_lateReply, false);
}

bool PendingRequests::inTimeOut() const {
    const std::lock_guard lock(m_mutex);
    return m_inTimeOut;
}

bool PendingRequests::empty() const {
    const std::lock_guard lock(m_mutex);
    return m_pending.empty();
}

// Takes no lock: the callers hold the mutex already, and it must not be locked twice by one
// thread.
void PendingRequests::erasePending(int32_t serial) {
    std::erase_if(m_pending, [serial](const Entry& entry) { return entry.request.serial() == serial; });
}

}  // namespace qan
