/*
 * Keeps who is on in three tables that `enter` and `leave` change together: connections by role, a
 * count of connections by world and role, and members by channel. A world's own channel has no
 * member list and is answered from the second table.
 */
#include "game/Online.h"

#include <algorithm>

namespace qan::server {

void Online::enter(int connection, int roleId, std::int32_t world) {
    if (roleId == 0) return;
    m_connections.emplace(roleId, connection);
    ++m_worlds[world][roleId];
}

// The world must be the one given to `enter`, as the count is kept there. A role with two
// connections stays at the first leave, and at the second it is dropped from the world and from
// its channels. A pair that never entered, such as role 0, changes nothing.
void Online::leave(int connection, int roleId, std::int32_t world) {
    const auto [first, last] = m_connections.equal_range(roleId);
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second == connection; });
    if (found == last) return;
    m_connections.erase(found);
    std::map<int, int>& roles = m_worlds[world];
    if (--roles[roleId] > 0) return;
    roles.erase(roleId);
    if (roles.empty()) m_worlds.erase(world);
    for (auto channel = m_channels.begin(); channel != m_channels.end();) {
        channel->second.erase(roleId);
        // `erase` gives the next entry, so the loop goes on safely after removing an empty
        // channel.
        channel = channel->second.empty() ? m_channels.erase(channel) : std::next(channel);
    }
}

std::vector<int> Online::connectionsOf(int roleId) const {
    std::vector<int> connections;
    const auto [first, last] = m_connections.equal_range(roleId);
    for (auto entry = first; entry != last; ++entry) connections.push_back(entry->second);
    return connections;
}

std::vector<int> Online::rolesIn(std::int32_t world) const {
    std::vector<int> roles;
    const auto found = m_worlds.find(world);
    if (found != m_worlds.end()) {
        for (const auto& entry : found->second) roles.push_back(entry.first);
    }
    return roles;
}

std::size_t Online::countIn(std::int32_t world) const {
    const auto found = m_worlds.find(world);
    return found == m_worlds.end() ? 0 : found->second.size();
}

// A role that is not on is ignored, since no later `leave` would take it out again.
void Online::join(Channel channel, int roleId) {
    if (isOn(roleId)) m_channels[channel].insert(roleId);
}

void Online::part(Channel channel, int roleId) {
    const auto found = m_channels.find(channel);
    if (found == m_channels.end()) return;
    found->second.erase(roleId);
    if (found->second.empty()) m_channels.erase(found);
}

std::vector<int> Online::membersOf(Channel channel) const {
    if (channel.id == Channel::kWorldChannel) return rolesIn(channel.world);
    const auto found = m_channels.find(channel);
    if (found == m_channels.end()) return {};
    return {found->second.begin(), found->second.end()};
}

}  // namespace qan::server
