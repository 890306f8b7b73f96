#pragma once

#include <functional>
#include <span>

/// The gover force that a team needs, counted as the server counts it.
namespace qan {

/// The gover force of the formation once the pet is put into the slot. A pet that already stands in another slot
/// changes places with whoever holds the slot, so it is counted once and the one that it displaces stays; a pet from
/// the bench sends the slot's pet to the bench. `costOf` gives a pet's gover force by its id.
int goverForceAfterPutting(std::span<const int> slots, int petId, int slot, const std::function<int(int)>& costOf);

/// A pet's gover force, by its star and quality; 0 for an id of no pet of the player's.
int goverOfPet(int petId);
/// What the fighting formation spends of the hero's gover force, who spends none.
int formationGover();

}  // namespace qan
