/*
 * Keeps for each peer the time at which its quota would be full again, and a queue of refused
 * connections. A call first drops stale places, then serves none but the front of the queue.
 */
#include "game/PeerQuota.h"

#include <algorithm>

namespace qan::server {

bool PeerQuota::take(std::uint32_t peer, int connection, Clock::time_point now) {
    std::deque<Waiting>& line = m_line[peer];
    std::erase_if(line, [&](const Waiting& waiting) { return waiting.asked + 2 * m_interval < now; });
    // Whole at `whole`, the quota lacks one for each interval before it.
    const auto found = m_whole.find(peer);
    const Clock::time_point whole = found == m_whole.end() ? now : std::max(found->second, now);
    // With a burst of 3 and 10 s intervals, three calls at 0 s move `whole` to 30 s. A fourth
    // needs 40 <= 30 and is refused; at 10 s it needs 40 <= 40 and passes.
    const bool isLeft = whole + m_interval <= now + m_burst * m_interval;
    const auto place = std::ranges::find(line, connection, &Waiting::connection);
    if (isLeft && (line.empty() || place == line.begin())) {
        if (place != line.end()) line.pop_front();
        // This destroys the deque behind `line`, so `line` must not be used afterwards.
        if (line.empty()) m_line.erase(peer);
        m_whole[peer] = whole + m_interval;
        if (m_whole.size() > 1024) {
            std::erase_if(m_whole,
                          [&](const auto& entry) { return entry.second <= now && !m_line.contains(entry.first); });
        }
        return true;
    }
    if (place == line.end()) {
        line.push_back({connection, now});
    } else {
        place->asked = now;
    }
    return false;
}

void PeerQuota::forget(int connection) {
    for (auto entry = m_line.begin(); entry != m_line.end();) {
        std::erase_if(entry->second, [&](const Waiting& waiting) { return waiting.connection == connection; });
        entry = entry->second.empty() ? m_line.erase(entry) : std::next(entry);
    }
}

}  // namespace qan::server
