#pragma once

#include <optional>
#include <vector>

#include "Data/PetFormulas.h"
#include "Pets/PetListeners.h"
#include "Pets/QNPetListInfo.h"

/// The roster and the pet picker, which other features open.
namespace qan {

/// What a screen that picks pets asks of the pet list.
///
///     openPetList({.type = QNPetsListType::PickOne, .purpose = PetListPurpose::Formation,
///                  .selectedId = slotPet, .listener = this, .formationButton = true});
struct QNPetPicker {
    QNPetsListType type = QNPetsListType::Browse;
    bool heroFirst = false;
    /// The pets that suit it, best first; without one, every pet in the player's order.
    std::optional<PetListPurpose> purpose = PetListPurpose::Browse;
    QNPetListCellType cellType = QNPetListCellType::Normal;
    /// The pet that the carousel starts at, and that a formation slot holds; `kNoSelectedPet` for none.
    int selectedId = kNoSelectedPet;
    QNPetsListListener* listener = nullptr;
    bool formationButton = false;
    std::vector<int> selectedPids{};
    QNPetListInfo::TitleTip tip = QNPetListInfo::TitleTip::Team;
};

/// Makes the pet list without showing it; null when it cannot be made.
QNPetsList* makePetList(const QNPetPicker& picker);
/// Pushes the pet list in a closable navigation controller, and returns it.
QNPetsList* openPetList(const QNPetPicker& picker);

/// The roster that the role button and the menu open, through the table of screens: the hero, then every pet.
void openRoster();

}  // namespace qan
