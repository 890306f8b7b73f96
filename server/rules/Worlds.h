#pragma once

#include <array>
#include <string_view>

#include "game/Conditions.h"

namespace qan::server {

/// One entry of the server list. An account has at most one role on each.
struct World {
    std::int32_t id;
    std::string_view name;
};

/// The client recommends the first one that is open.
inline constexpr std::array kWorlds = {World{kFreshWorld, "Dawn Meadow"}, World{kVeteranWorld, "Elder Peaks"}};

}  // namespace qan::server
