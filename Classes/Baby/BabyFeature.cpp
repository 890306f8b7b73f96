#include "Baby/BabyFeature.h"

#include "Baby/QNPetDetailCCB.h"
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
    layoutClass<QNPetDetailCCB>("QNPetDetailCCB"),
    layoutClass<QNPetSummonCell>("QNPetSummonCell"),
    layoutClass<QNSummonCCB>("QNSummonCCB"),
    layoutClass<QNUpgradeCCB>("QNUpgradeCCB"),
};

}  // namespace

void installBabyFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::PetSummon>([] { return create<QNSummonScene>(); });
    fillScreen<QNScreenId::PetUpgrade>([] { return create<QNPetUpgrade>(); });
}

}  // namespace qan
