/*
 * Connects the town to the game's base by registering its layout classes and supplying the
 * function that creates its screen.
 */
#include "Homeland/HomelandFeature.h"

#include "Homeland/QNHeroInfo.h"
#include "Homeland/QNHomeland1.h"
#include "Homeland/QNMainScene1.h"
#include "Homeland/QNMissionIconCCB.h"
#include "Homeland/QNOpenFuncCCB.h"
#include "QNFeatureHooks.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

// The strings are the registered names and needn't match the C++ classes: QNHomeland1 goes by
// QNHomeland. Renaming a class must leave its string alone.
constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNHeroInfo>("QNHeroInfo"),
    layoutClass<QNHomeland1>("QNHomeland"),
    layoutClass<QNMissionIconCCB>("QNMissionIconCCB"),
    layoutClass<QNOpenFuncCCB>("QNOpenFuncCCB"),
};

}  // namespace

void installHomelandFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Town>([] { return create<QNMainScene1>(); });
    featureHooks().showNewFunction = QNOpenFuncCCB::show;
}

}  // namespace qan
