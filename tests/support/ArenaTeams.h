#pragma once

namespace qan::server {
class Player;
}

namespace qan::test {

/// Sets the role's team for a bout in the arena: strong, the hero at the highest level and every open slot filled
/// with a purple pet of that level, which no server player stands up to; or weak, the hero alone, who loses to any.
void makeArenaTeam(server::Player& player, bool strong);

}  // namespace qan::test
