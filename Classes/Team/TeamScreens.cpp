#include "Team/TeamScreens.h"

#include "Team/QNPetsList.h"
#include "UI/Screens.h"

namespace qan {

QNPetsList* openPetList(const QNPetPicker& picker) {
    return dynamic_cast<QNPetsList*>(openScreen<QNScreenId::PetList>(picker));
}

}  // namespace qan
