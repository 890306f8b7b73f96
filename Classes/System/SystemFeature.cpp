/*
 * Makes the settings pop-up available: it registers the panel's layout class by name and gives the
 * Settings screen a maker that creates the layer.
 */
#include "System/SystemFeature.h"

#include "System/QNSystemCCB.h"
#include "System/QNSystemLayer.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNSystemCCB>("QNSystemCCB"),
};

}  // namespace

void installSystemFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Settings>([] { return create<QNSystemLayer>(); });
}

}  // namespace qan
