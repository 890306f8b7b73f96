#pragma once

#include <optional>
#include <vector>

#include "Data/PetFormulas.h"
#include "Pets/PetListeners.h"
#include "Pets/QNPetListInfo.h"
#include "UI/Screens.h"

/// The roster and the pet picker, which other features open.
namespace qan {

/// What a screen that picks pets asks of the pet list, `QNScreenId::PetList`. Without it the list is the roster that
/// the role button and the menu open: the hero, then every pet.
///
///     openPetList({.type = QNPetsListType::PickOne, .heroFirst = false, .purpose = PetListPurpose::Formation,
///                  .selectedId = slotPet, .answers = {.petUpDown = [this](int pet, bool up) { move(pet, up); }},
///                  .formationButton = true});
/// What the chosen food gives and costs, on the side panel's bar of the food picker.
struct QNFeedingCost {
    int coins = 0;
    int experience = 0;
};

struct QNPetPicker {
    QNPetsListType type = QNPetsListType::Browse;
    bool heroFirst = true;
    /// The pets that suit it, best first; without one, every pet in the player's order.
    std::optional<PetListPurpose> purpose = PetListPurpose::Browse;
    QNPetListCellType cellType = QNPetListCellType::Normal;
    /// The pet that the carousel starts at, and that a formation slot holds; `kNoSelectedPet` for none.
    int selectedId = kNoSelectedPet;
    QNPetsListAnswers answers{};
    bool formationButton = false;
    std::vector<int> selectedPids{};
    /// Pets that the list leaves out, as the one that the others are to feed.
    std::vector<int> leftOut{};
    QNPetListInfo::TitleTip tip = QNPetListInfo::TitleTip::Team;
    /// Shows the feeding bar, with its confirm, in place of the title picture.
    std::optional<QNFeedingCost> cost{};
};

template <>
struct QNScreenArgument<QNScreenId::PetList> {
    using type = QNPetPicker;
};
/// The same list as a picker, which the page that the player sees presents over itself.
template <>
struct QNScreenArgument<QNScreenId::PetPicker> {
    using type = QNPetPicker;
};

/// Shows the pet list as the table of screens says, and returns it; null when its function is closed.
QNPetsList* openPetList(const QNPetPicker& picker);

// What a screen that picks pets may do with the list that tells it of a choice.

/// The pets chosen so far, in the order of choice.
const std::vector<int>& pickedPets(const QNPetsList& list);
void showFeedingCost(QNPetsList& list, QNFeedingCost cost);
/// Takes the list off the navigation controller that it was pushed on.
void closePicker(QNPetsList& list);

}  // namespace qan
