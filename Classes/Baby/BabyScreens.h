#pragma once

#include <optional>

#include "PBPet.pb.h"
#include "UI/Screens.h"

/// What the pets' own pop-ups and pages are told when they open through the table of screens.
namespace qan {

/// For `QNScreenId::PetDetail`, a pop-up, and `QNScreenId::PetDetailPage`, a page: the pet, as a copy.
template <>
struct QNScreenArgument<QNScreenId::PetDetail> {
    using type = protocol::PetData;
};
template <>
struct QNScreenArgument<QNScreenId::PetDetailPage> {
    using type = protocol::PetData;
};

/// For `QNScreenId::PetEvolve`: the pet that evolution starts with, as level-up hands on one that has reached its top;
/// none leaves the choice to the player.
struct QNEvolveChoice {
    std::optional<int> petId{};
};
template <>
struct QNScreenArgument<QNScreenId::PetEvolve> {
    using type = QNEvolveChoice;
};

}  // namespace qan
