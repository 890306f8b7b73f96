#include "Net/PendingRequests.h"

#include <algorithm>

#include "core/Log.h"

namespace qan {

void PendingRequests::addPending(const QNSegment& request) {
    if (request.serial() == 0) return;
    bool again = false;
    {
        const std::lock_guard lock(m_mutex);
        m_lastSerial = std::max(m_lastSerial, request.serial());
        const auto known =
            std::ranges::find(m_pending, request.serial(), [](const Entry& e) { return e.request.serial(); });
        again = known != m_pending.end();
        if (again) {
            known->age = 0;
        } else {
            m_pending.push_back({request});
        }
    }
    // Outside the lock, since the log's listeners take locks of their own.
    log::debug("-----------segment {} , serial {}.", again ? "reset" : "add", request.serial());
}

void PendingRequests::removePending(int32_t serial) {
    const std::lock_guard lock(m_mutex);
    erase(serial);
    // A push that answered the last of them has ended the wait as a late reply would.
    if (m_inTimeOut && m_timedOut.empty() && m_pending.empty()) {
        m_inTimeOut = false;
        m_lateReply = true;
    }
}

bool PendingRequests::frameArrived(int32_t serial) {
    const std::lock_guard lock(m_mutex);
    if (serial < 0 || serial > m_lastSerial) return false;
    if (serial == 0) return true;
    if (std::exchange(m_inTimeOut, false)) m_lateReply = true;
    for (Entry& entry : m_pending) entry.age = 0;
    return true;
}

void PendingRequests::handled(int32_t serial) {
    if (serial == 0) return;
    const std::lock_guard lock(m_mutex);
    erase(serial);
}

bool PendingRequests::age(float seconds) {
    const std::lock_guard lock(m_mutex);
    if (m_inTimeOut) return false;
    for (Entry& entry : m_pending) {
        entry.age += seconds;
        if (entry.age >= kRequestTimeout) m_inTimeOut = true;
    }
    if (!m_inTimeOut) return false;

    // While an earlier batch still waits, what timed out now is the recovery's own login, which it sends afresh.
    // It stays pending until then, since a late reply may still carry the recovery on.
    if (m_timedOut.empty()) {
        for (Entry& entry : std::exchange(m_pending, {})) m_timedOut.push_back(std::move(entry.request));
    }
    return true;
}

void PendingRequests::timeOutAgain() {
    const std::lock_guard lock(m_mutex);
    if (!m_timedOut.empty() && !m_lateReply) m_inTimeOut = true;
}

std::vector<int32_t> PendingRequests::resume() {
    const std::lock_guard lock(m_mutex);
    std::vector<int32_t> givenUp;
    if (!std::exchange(m_inTimeOut, false)) return givenUp;
    for (const Entry& entry : std::exchange(m_pending, {})) givenUp.push_back(entry.request.serial());
    return givenUp;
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

bool PendingRequests::hasTimedOut() const {
    const std::lock_guard lock(m_mutex);
    return !m_timedOut.empty();
}

bool PendingRequests::isWaiting() const {
    const std::lock_guard lock(m_mutex);
    return !m_inTimeOut && !m_pending.empty();
}

void PendingRequests::erase(int32_t serial) {
    std::erase_if(m_pending, [serial](const Entry& entry) { return entry.request.serial() == serial; });
    std::erase_if(m_timedOut, [serial](const QNSegment& request) { return request.serial() == serial; });
}

}  // namespace qan
