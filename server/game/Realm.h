#pragma once

#include <limits>
#include <map>
#include <random>
#include <set>

#include "game/Calendar.h"
#include "game/Conditions.h"
#include "game/Online.h"
#include "game/PeerQuota.h"
#include "game/RuleTable.h"
#include "game/SaveFile.h"
#include "game/StaticData.h"
#include "transport/Limits.h"

namespace qan::server {

/// What all connections share.
struct Realm {
    RuleTable rules;
    StaticData data;
    SaveFile file;
    Calendar calendar;
    Conditions conditions;
    PeerQuota newAccounts{100, std::chrono::seconds(10)};
    std::mt19937 random;
    std::uint32_t seed = 1;  ///< Of the chances that must come out the same on another start, as the server players'.
    int latestRoleId = 0;    ///< The role that logged in last.
    Limits limits;
    Online online;
    /// The roles that the server plays.
    std::set<int> serverPlayers;
    bool serverPlayersMade = false;  ///< By the request under way.
    /// Of each role that has spoken lately: the second of its latest lines, and how many it said in that second.
    std::map<int, std::pair<std::int64_t, int>> chatPace;
    /// No timer is due before this.
    std::int64_t nextDue = std::numeric_limits<std::int64_t>::max();
};

/// How far one connection has come along the login road. An id of 0 means not that far.
struct Session {
    int accountId = 0;
    std::int32_t world = 0;
    int roleId = 0;
    std::uint32_t peer = 0;  ///< The IPv4 address of the connection.
    int connection = 0;
};

}  // namespace qan::server
