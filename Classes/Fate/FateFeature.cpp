#include "Fate/FateFeature.h"

#include "Fate/QNFateHuntCCB.h"
#include "Fate/QNFateHuntSlot.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNFateHuntCCB>("QNFateHuntCCB"),
};

}  // namespace

void installFateFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::FateHunt>([] { return create<QNFateHuntSlot>(); });
}

}  // namespace qan
