/*
 * Registers the activity board's two page classes with the layout library, each under its class
 * name, and gives the activity screen a factory that creates the board on request.
 */
#include "Activity/ActivityFeature.h"

#include "Activity/QNActivityLayer.h"
#include "Activity/QNCodeCCB.h"
#include "Activity/QNEscortCoverCCB.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNEscortCoverCCB>("QNEscortCoverCCB"),
    layoutClass<QNCodeCCB>("QNCodeCCB"),
};

}  // namespace

void installActivityFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Activity>([] { return create<QNActivityLayer>(); });
}

}  // namespace qan
