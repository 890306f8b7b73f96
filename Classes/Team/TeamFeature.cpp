#include "Team/TeamFeature.h"

#include "Team/QNPetsList.h"
#include "Team/TeamScreens.h"
#include "UI/Screens.h"

namespace qan {

void installTeamFeature() {
    fillScreen(QNScreenId::PetList, []() -> Node* { return makePetList({.heroFirst = true}); });
}

}  // namespace qan
