#include "Fate/FateFeature.h"

#include "Fate/QNFateBagScene.h"
#include "Fate/QNFateEatConfirm.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNFateEatConfirm>("QNFateEatConfirm"),
};

}  // namespace

void installFateFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::FateBag>([] { return create<QNFateBagScene>(); });
}

}  // namespace qan
