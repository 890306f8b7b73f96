/*
 * Registers the board's class under the name layouts use for it, then a factory that builds a
 * QNDragonSlayLayer when the FreeCoin screen is wanted.
 */
#include "Dragon/DragonFeature.h"

#include "Dragon/QNDragonSlayCCB.h"
#include "Dragon/QNDragonSlayLayer.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNDragonSlayCCB>("QNDragonSlayCCB"),
};

}  // namespace

void installDragonFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::FreeCoin>([] { return create<QNDragonSlayLayer>(); });
}

}  // namespace qan
