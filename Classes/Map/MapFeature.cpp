/*
 * Makes the map known to the rest of the game by registering its layout class and filling
 * QNScreenId::Map with makeMapScene.
 */
#include "Map/MapFeature.h"

#include "Localize/Text.h"
#include "Map/MapScreens.h"
#include "Map/QNMapResultCCB.h"
#include "Map/QNMapScene.h"
#include "UI/Dialogs.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNMapResultCCB>("QNMapResultCCB"),
};

Node* makeMapScene(const QNMapEntry& entry) {
    auto* scene = create<QNMapScene>(entry.entry, entry.kind);
    if (!scene) showWarningDialog(text("Map.CannotLoad"));
    return scene;
}

}  // namespace

// Has to run before that screen is opened or a layout naming QNMapResultCCB is read.
void installMapFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Map>(makeMapScene);
}

}  // namespace qan
