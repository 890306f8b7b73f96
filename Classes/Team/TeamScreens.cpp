/*
 * Opens the pet list and acts on it for other features, which then need only its declaration.
 */
#include "Team/TeamScreens.h"

#include "Team/QNPetsList.h"
#include "UI/QNNavigationController.h"
#include "UI/Screens.h"

namespace qan {

// Null also when the screen that opened is not a QNPetsList, so callers must check the result.
QNPetsList* openPetList(const QNPetPicker& picker) {
    return dynamic_cast<QNPetsList*>(openScreen<QNScreenId::PetList>(picker));
}

const std::vector<int>& pickedPets(const QNPetsList& list) {
    return list.getSelectedPids();
}

void showFeedingCost(QNPetsList& list, QNFeedingCost cost) {
    if (QNPetListInfo* info = list.info()) info->setUpgradeTip(cost.coins, cost.experience);
}

void closePicker(QNPetsList& list) {
    if (QNNavigationController* navigation = list.navigationController()) navigation->popLayer();
}

}  // namespace qan
