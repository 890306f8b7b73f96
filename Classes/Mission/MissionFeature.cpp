/*
 * Registers the detail pop-up's class for layouts and the maker of the missions screen, so it must
 * run before either of them is opened.
 */
#include "Mission/MissionFeature.h"

#include "Mission/QNMissionDetailCCB.h"
#include "Mission/QNMissionLayer.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNMissionDetailCCB>("QNMissionDetailCCB"),
};

}  // namespace

void installMissionFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Missions>([] { return create<QNMissionLayer>(); });
}

}  // namespace qan
