#include "Homeland/HomelandFeature.h"

#include "Homeland/Entrances.h"
#include "Homeland/QNHeroInfo.h"
#include "Homeland/QNHomeland1.h"
#include "Homeland/QNMissionIconCCB.h"
#include "Homeland/QNOpenFuncCCB.h"
#include "QNFeatureHooks.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNHeroInfo>("QNHeroInfo"),
    layoutClass<QNHomeland1>("QNHomeland"),
    layoutClass<QNMissionIconCCB>("QNMissionIconCCB"),
    layoutClass<QNOpenFuncCCB>("QNOpenFuncCCB"),
};

}  // namespace

void installHomelandFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    featureHooks().openMenuEntry = openMenuEntry;
    featureHooks().showNewFunction = QNOpenFuncCCB::show;
}

}  // namespace qan
