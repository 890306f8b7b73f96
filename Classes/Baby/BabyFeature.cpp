/*
 * Registers the pets' layout classes and fills four entries of the screen table with factories.
 * Summoning and level-up take no argument; evolution takes an optional pet, and the two detail
 * screens take the pet's data. Each of those three creates its screen first and passes the
 * argument on afterwards.
 */
#include "Baby/BabyFeature.h"

#include "Baby/BabyScreens.h"
#include "Baby/QNPetDetail.h"
#include "Baby/QNPetDetailCCB.h"
#include "Baby/QNPetEvolve.h"
#include "Baby/QNPetInfoNodeCCB.h"
#include "Baby/QNPetSummonCell.h"
#include "Baby/QNPetUpgrade.h"
#include "Baby/QNSummonCCB.h"
#include "Baby/QNSummonScene.h"
#include "Baby/QNUpgradeCCB.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNPetDetailCCB>("QNPetDetailCCB"),     layoutClass<QNPetEvolveCCB>("QNPetEvolveCCB"),
    layoutClass<QNPetInfoNodeCCB>("QNPetInfoNodeCCB"), layoutClass<QNPetSummonCell>("QNPetSummonCell"),
    layoutClass<QNSummonCCB>("QNSummonCCB"),           layoutClass<QNUpgradeCCB>("QNUpgradeCCB"),
};

}  // namespace

void installBabyFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::PetSummon>([] { return create<QNSummonScene>(); });
    fillScreen<QNScreenId::PetUpgrade>([] { return create<QNPetUpgrade>(); });
    fillScreen<QNScreenId::PetEvolve>([](const QNEvolveChoice& choice) {
        auto* evolution = create<QNPetEvolve>();
        // Without a pet id the screen opens with nothing chosen; a null screen is returned as it
        // is.
        if (evolution && choice.petId) evolution->evolution().choosePet(*choice.petId);
        return evolution;
    });
    fillScreen<QNScreenId::PetDetail>([](const protocol::PetData& pet) -> Node* {
        auto* detail = create<QNPetDetailPopLayer>();
        // Comes after creation, because `setPetData` writes to the card and the panel that `init`
        // builds.
        if (detail) detail->setPetData(pet);
        return detail;
    });
    fillScreen<QNScreenId::PetDetailPage>([](const protocol::PetData& pet) -> Node* {
        auto* page = create<QNPetDetailScene>();
        if (page) page->setPetData(pet);
        return page;
    });
}

}  // namespace qan
