#pragma once

#include "PBPlayer.pb.h"
#include "game/Attribute.h"
#include "game/StaticData.h"

// The records of the hero and of pets, and the values that follow from their levels.

namespace qan::server {

using Snapshot = protocol::MsgPlayerLoginResponse;
using Attributes = google::protobuf::RepeatedPtrField<protocol::PBAttribute>;

/// What a formation slot holds, when not a pet's id.
inline constexpr int kLockedSlot = -1;
inline constexpr int kEmptySlot = -2;
inline constexpr int kHeroSlot = -3;

inline constexpr int kHeroLevelCap = 60;

/// 0 when the list lacks it.
int valueOf(const Attributes& attributes, Attribute id);

/// The experience that the hero has gained since level 1: every level's target up to its own, and what it has into it.
int heroExperienceSoFar(const Snapshot& hero);
/// Brings the hero's attributes and experience target in line with the level, and opens the slots that it allows.
void updateHero(Snapshot& hero);
/// Brings a pet's attributes and experience targets in line with its level, quality and star.
void updatePet(protocol::PetData& pet, const StaticData& data);

/// Gives a new unit every slot record and additional attribute: the client's merges never add what is missing.
void addEmptyLists(Snapshot& hero);
void addEmptyLists(protocol::PetData& pet);

}  // namespace qan::server
