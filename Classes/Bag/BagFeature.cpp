/*
 * Connects the bag's screens to the rest of the program: it registers the panel classes that
 * layouts refer to by name, then gives the bag, crafting and drop source screens their makers.
 */
#include "Bag/BagFeature.h"

#include "Bag/BagScreens.h"
#include "Bag/QNBagScene.h"
#include "Bag/QNEquipItemDropCCB.h"
#include "Bag/QNEquipSynthetic.h"
#include "Bag/QNEquipSyntheticCCB.h"
#include "Bag/QNEquipSyntheticCellCCB.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNEquipItemDropCCB>("QNEquipItemDropCCB"),
    layoutClass<QNEquipSyntheticCCB>("QNEquipSyntheticCCB"),
    layoutClass<QNEquipSyntheticCellCCB>("QNEquipSyntheticCellCCB"),
};

}  // namespace

void installBagFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Bag>([] { return create<QNBagScene>(); });
    // Crafting opens on the item carried by the entry, so its maker takes an argument.
    fillScreen<QNScreenId::Crafting>([](const QNCraftingEntry& entry) { return create<QNEquipSynthetic>(entry.item); });
    fillScreen<QNScreenId::DropSources>(QNEquipItemDropCCB::make);
}

}  // namespace qan
