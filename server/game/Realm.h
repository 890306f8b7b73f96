#pragma once

#include <random>

#include "game/Calendar.h"
#include "game/Conditions.h"
#include "game/PeerQuota.h"
#include "game/RuleTable.h"
#include "game/SaveFile.h"
#include "game/StaticData.h"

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
    int latestRoleId = 0;  ///< The role that logged in last.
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
