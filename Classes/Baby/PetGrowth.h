#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Data/PetFormulas.h"
#include "Pets/PetListeners.h"
#include "Pets/QNPetListInfo.h"
#include "UI/QNEffectRunner.h"

namespace qan {

class Node;

/// What level-up and evolution share: the picker of the pet that grows, and the effect in which the pets that it
/// takes in run into it.

/// How a screen presents the picker of the pet that grows.
struct QNGrowingPetPicker {
    PetListPurpose purpose = PetListPurpose::Improve;
    QNPetListCellType cellType = QNPetListCellType::UpgradeMain;
    QNPetListInfo::TitleTip tip = QNPetListInfo::TitleTip::ChooseUpgrade;
    /// The step of the tutorial that opening it triggers.
    int guide = 0;
};

/// Presents the picker of the pet that grows, with the one chosen so far ticked. A player without pets is told why,
/// and no picker opens.
void openGrowingPetPicker(const QNGrowingPetPicker& picker, QNPetsListAnswers answers, std::optional<int> chosen);

/// The effect of a pet that grows on its timeline: `placeMain` puts the figures of the pet that grows at its place,
/// and the figures of those that it takes in stand at theirs, in order, and fade as they run into it.
QNEffectPlay petGrowthEffect(const char* timeline, std::function<void(Node& place)> placeMain,
                             std::vector<int> takenFigures);

}  // namespace qan
