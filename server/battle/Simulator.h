#pragma once

#include <cstdint>
#include <map>

#include "battle/Army.h"

namespace qan::server {

/// A battle that has been fought.
struct Battle {
    protocol::MsgBattleInit script;
    std::map<int, int> hpLeft;  ///< By slot, as the script numbers them.
    int rounds = 0;
    int attackerRage = 0;  ///< At the end.

    bool isWon() const { return script.battleresult() == 0; }
};

/// Fights until one side is down; attackers who run out of rounds lose. The same seed gives the same battle.
///
/// Each round the faster side acts first, unit by unit. A unit gains a bean each round and spends them all on its
/// skill. A side with a super skill gains rage at the end of its turn, and spends it all when the bar is full.
Battle fight(const Army& attackers, const Army& defenders, std::uint32_t seed);

}  // namespace qan::server
