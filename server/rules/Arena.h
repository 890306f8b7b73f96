#pragma once

#include "PBPvp.pb.h"
#include "game/Units.h"

// What the arena and the leaderboards both read of a role.

namespace qan::server {

class Call;

/// The fight power of the formation in use, the hero's included.
int teamPower(const Snapshot& role);

/// The role's place in the arena's ranks, given to it behind the last when it has none; the asker's own is pushed.
int arenaRankOf(Call& call, int roleId);

/// A role as a stage or a row of the arena shows it.
protocol::PvpDstInfo arenaPlayerOf(const Snapshot& role, int rank);

}  // namespace qan::server
