#include "Mission/MissionFeature.h"

#include "Mission/QNMissionDetailCCB.h"
#include "Mission/QNMissionLayer.h"
#include "QNFeatureHooks.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNMissionDetailCCB>("QNMissionDetailCCB"),
};

}  // namespace

void installMissionFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    featureHooks().makeMissionLayer = [] { return create<QNMissionLayer>(); };
}

}  // namespace qan
