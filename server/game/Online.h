#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/WorldTables.h"
#include "transport/Message.h"

namespace qan::server {

/// A frame for a connection other than the asker's, once the request is on disk.
struct Delivery {
    int connection = 0;
    std::int32_t world = 0;                 ///< Of the connection's session.
    std::shared_ptr<const Response> frame;  ///< Shared by all that it goes to.
    bool droppable = false;                 ///< A line of chat, which a session that does not read may lose.
    bool followsReply = false;              ///< Sent after the asker's own reply.
};

/// Who is on: the connections of each role, the roles of each world, and the members of each channel.
class Online {
public:
    void enter(int connection, int roleId, std::int32_t world);
    void leave(int connection, int roleId, std::int32_t world);

    bool isOn(int roleId) const { return m_connections.contains(roleId); }
    std::vector<int> connectionsOf(int roleId) const;
    /// Calls `visit` with each connection of the role, without gathering them first.
    template <class Visit>
    void visitConnectionsOf(int roleId, Visit&& visit) const {
        const auto [first, last] = m_connections.equal_range(roleId);
        for (auto entry = first; entry != last; ++entry) visit(entry->second);
    }
    /// The roles that are on in the world, by id.
    std::vector<int> rolesIn(std::int32_t world) const;
    std::size_t countIn(std::int32_t world) const;

    /// Channels other than the worlds' own have members of their own, as long as they are on.
    void join(Channel channel, int roleId);
    void part(Channel channel, int roleId);
    std::vector<int> membersOf(Channel channel) const;

private:
    std::multimap<int, int> m_connections;                ///< Of each role.
    std::map<std::int32_t, std::map<int, int>> m_worlds;  ///< Roles, and their connections.
    std::map<Channel, std::set<int>> m_channels;
};

}  // namespace qan::server
