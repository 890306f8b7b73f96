#include "game/PeerQuota.h"

#include <algorithm>

namespace qan::server {

bool PeerQuota::take(std::uint32_t peer, Clock::time_point now) {
    // Whole at `whole`, the quota lacks one for each interval before it.
    const auto found = m_whole.find(peer);
    const Clock::time_point whole = found == m_whole.end() ? now : std::max(found->second, now);
    if (whole + m_interval > now + m_burst * m_interval) return false;
    m_whole[peer] = whole + m_interval;
    if (m_whole.size() > 1024) std::erase_if(m_whole, [now](const auto& entry) { return entry.second <= now; });
    return true;
}

}  // namespace qan::server
