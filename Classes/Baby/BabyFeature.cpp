#include "Baby/BabyFeature.h"

#include "Baby/QNPetUpgrade.h"
#include "Baby/QNUpgradeCCB.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNUpgradeCCB>("QNUpgradeCCB"),
};

}  // namespace

void installBabyFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::PetUpgrade>([] { return create<QNPetUpgrade>(); });
}

}  // namespace qan
