#include "Equipt/EquiptFeature.h"

#include <vector>

#include "Data/PetFormulas.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Equipt/QNEquipCellCCB.h"
#include "Equipt/QNEquipUpgradeCCB.h"
#include "Equipt/QNEquiptCardCCB.h"
#include "Equipt/QNEquiptUpgrade.h"
#include "PBPlayer.pb.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNEquipCellCCB>("QNEquipCellCCB"),
    layoutClass<QNEquipUpgradeCCB>("QNEquipUpgradeCCB"),
    layoutClass<QNEquiptCardCCB>("QNEquiptCardCCB"),
};

/// No pet is chosen, so the carousel starts at the hero.
constexpr int kStartAtTheHero = -2;

/// The forge with the pets that can be improved, the best first.
Node* makeForge() {
    auto* forge = create<QNEquiptUpgrade>();
    if (!forge) return nullptr;
    const auto& owned = playerData().snapshot().petdata();
    std::vector<protocol::PetData> pets(owned.begin(), owned.end());
    sortPetListDatas(staticData(), owned, pets, PetListPurpose::Improve);
    forge->setPetDatas(std::move(pets), kStartAtTheHero);
    return forge;
}

}  // namespace

void installEquiptFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::EquipUpgrade>(makeForge);
}

}  // namespace qan
