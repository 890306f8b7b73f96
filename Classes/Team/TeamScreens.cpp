#include "Team/TeamScreens.h"

#include "Data/QNDataManager.h"
#include "PBPlayer.pb.h"
#include "Team/QNPetsList.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"

namespace qan {

QNPetsList* makePetList(const QNPetPicker& picker) {
    const auto& owned = playerData().snapshot().petdata();
    std::vector<protocol::PetData> pets(owned.begin(), owned.end());
    if (picker.purpose) sortPetListDatas(staticData(), owned, pets, *picker.purpose);

    auto* list = create<QNPetsList>(picker.type, picker.heroFirst);
    if (!list) return nullptr;
    list->setListener(picker.listener);
    list->setFormationButton(picker.formationButton);
    list->setSelectedPids(picker.selectedPids);
    list->setCellType(picker.cellType);
    list->setPetDatas(std::move(pets), picker.selectedId);
    if (QNPetListInfo* info = list->info()) info->setTitleTip(picker.tip);
    return list;
}

QNPetsList* openPetList(const QNPetPicker& picker) {
    QNPetsList* list = makePetList(picker);
    if (list) sceneManager().pushNavigationLayer(list, true);
    return list;
}

void openRoster() {
    openScreen(QNScreenId::PetList);
}

}  // namespace qan
