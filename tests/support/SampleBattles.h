#pragma once

#include <cstdint>

#include "battle/Simulator.h"
#include "game/StaticData.h"

namespace qan::test {

/// The package's database, as the server reads it.
const server::StaticData& serverData();

/// A battle of the server's simulator, between armies that the seed picks; no server need run. The attackers are a hero
/// with four pets. Every third seed they meet another player's team, and otherwise monsters, at times under a boss who
/// talks. The seeds from 0 to 19 together show everything that the simulator can put into a script.
server::Battle sampleBattle(std::uint32_t seed);

/// An attack on a raid boss as the server fights it: the attackers of `sampleBattle`, doubled on odd seeds, against a
/// boss whose kind and hit points the seed picks, so that some fall and some stand.
struct RaidSample {
    server::Battle battle;
    bool doubled = false;
};
RaidSample sampleRaidBattle(std::uint32_t seed);

inline bool isAgainstPlayer(const protocol::MsgBattleInit& script) {
    return script.defsuperskill() != -1;
}

}  // namespace qan::test
