/*
 * Builds the team and pet screens and enters them in the table of screens. installTeamFeature
 * registers the layout classes, then gives each screen id a maker; a maker takes the entry that
 * the opener passed, creates the node, copies the entry's fields into it and returns it. The
 * roster and the picker share one maker, and the gear choice is one template used for equipment
 * and for fates.
 */
#include "Team/TeamFeature.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "PBPlayer.pb.h"
#include "Pets/PetScreens.h"
#include "Pets/QNFateShop.h"
#include "Pets/QNGearChoice.h"
#include "ScreenArguments.h"
#include "Team/QNBuffList.h"
#include "Team/QNFetterLayer.h"
#include "Team/QNPetsList.h"
#include "Team/QNPlayerFormation.h"
#include "Team/QNTalentInfo.h"
#include "Team/QNTalentList.h"
#include "Team/QNTeamCCBNode.h"
#include "Team/QNTeamScene.h"
#include "Team/TeamScreens.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNTeamCCBNode>("QNTeamCCBNode"),   layoutClass<QNTalentList>("QNTalentList"),
    layoutClass<QNTalentInfo>("QNTalentInfo"),     layoutClass<QNBuffList>("QNBuffList"),
    layoutClass<QNBuffListCell>("QNBuffListCell"),
};

/// The pets that suit the picker, in its order, on a list that is ready to be shown.
Node* makePetList(const QNPetPicker& picker) {
    // The pets are copied because erasing and sorting change the vector, while the snapshot must
    // stay as it is; the sort is also given the whole snapshot list.
    const auto& owned = playerData().snapshot().petdata();
    std::vector<protocol::PetData> pets(owned.begin(), owned.end());
    // The left out pets go before the sort: with pets 5, 7, 9 and 7 left out, the list gets 5 and
    // 9.
    std::erase_if(pets, [&](const protocol::PetData& pet) { return std::ranges::count(picker.leftOut, pet.id()) > 0; });
    if (picker.purpose) sortPetListDatas(staticData(), owned, pets, *picker.purpose);

    auto* list = create<QNPetsList>(picker.type, picker.heroFirst);
    if (!list) return nullptr;
    list->setAnswers(picker.answers);
    list->setFormationButton(picker.formationButton);
    list->setSelectedPids(picker.selectedPids);
    list->setCellType(picker.cellType);
    // The vector is moved, so pets must not be read after this call.
    list->setPetDatas(std::move(pets), picker.selectedId);
    if (QNPetListInfo* info = list->info()) info->setTitleTip(picker.tip);
    if (picker.cost) showFeedingCost(*list, *picker.cost);
    return list;
}

Node* makeFateShop(const QNFateShopEntry& entry) {
    auto* shop = create<QNFateShop>();
    shop->buyFateNotify = entry.buyFateNotify;
    shop->closeShopNotify = entry.closeShopNotify;
    shop->setShopData(entry.offers);
    return shop;
}

// Entry is the data type of the gear offered, and must be the same in the entry and in the choice.
// The registration names it outright, since a function passed as a maker has no argument to deduce
// it from.
template <class Entry>
Node* makeGearChoice(const QNGearChoiceEntry<Entry>& entry) {
    auto* choice = create<QNGearChoice<Entry>>(entry.size);
    choice->m_targetId = entry.targetId;
    choice->m_answers = entry.answers;
    choice->m_readOnly = entry.readOnly;
    choice->setEquipIds(entry.candidates);
    return choice;
}

Node* makePlayerTeam(const QNPlayerTeam& shown) {
    auto* view = create<QNPlayerFormation>();
    if (!view) return nullptr;
    view->setPlayerData(shown.player);
    view->setPetDatas(shown.team, kNoSelectedPet);
    return view;
}

}  // namespace

void installTeamFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Team>([] { return create<QNTeamScene>(); });
    fillScreen<QNScreenId::PetList>(makePetList);
    fillScreen<QNScreenId::PetPicker>(makePetList);
    fillScreen<QNScreenId::FateShop>(makeFateShop);
    fillScreen<QNScreenId::GearChoice>(makeGearChoice<QNEquipInfoData>);
    fillScreen<QNScreenId::FateChoice>(makeGearChoice<QNFateInfoData>);
    fillScreen<QNScreenId::Bonds>([] { return create<QNFetterLayer>(); });
    fillScreen<QNScreenId::PlayerTeam>(makePlayerTeam);
    // The same scene as for Team, but constructed with the raid's callback for beginning the
    // battle.
    fillScreen<QNScreenId::RaidTeam>([](const QNRaidTeam& raid) { return create<QNTeamScene>(raid.onBeginBattle); });
}

}  // namespace qan
