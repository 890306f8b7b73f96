/*
 * Hooks the escort into the app: its two layout classes are registered by name with the layout
 * library, and the Escort screen gets a factory that creates a new layer.
 */
#include "Escort/EscortFeature.h"

#include "Escort/QNEscortGoddessCCB.h"
#include "Escort/QNEscortLayer.h"
#include "Escort/QNEscortSceneCCB.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNEscortSceneCCB>("QNEscortSceneCCB"),
    layoutClass<QNEscortGoddessCCB>("QNEscortGoddessCCB"),
};

}  // namespace

void installEscortFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Escort>([] { return create<QNEscortLayer>(); });
}

}  // namespace qan
