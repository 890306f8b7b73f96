#include "Baby/BabyFeature.h"

#include "Baby/QNPetDetailCCB.h"
#include "Baby/QNPetSummonCell.h"
#include "Baby/QNSummonCCB.h"
#include "Baby/QNSummonScene.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNPetDetailCCB>("QNPetDetailCCB"),
    layoutClass<QNPetSummonCell>("QNPetSummonCell"),
    layoutClass<QNSummonCCB>("QNSummonCCB"),
};

}  // namespace

void installBabyFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen(QNScreenId::PetSummon, [] { return create<QNSummonScene>(); });
}

}  // namespace qan
