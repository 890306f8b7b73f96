/*
 * Makes the cell class known to the layout library by name, and ties the shop's screen id to a
 * layer that opens at the entry's counter.
 */
#include "Shop/ShopFeature.h"

#include "Shop/QNShopItemCCB.h"
#include "Shop/QNShopLayer.h"
#include "Shop/ShopScreens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNShopItemCCB>("QNShopItemCCB"),
};

}  // namespace

void installShopFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Shop>([](const QNShopEntry& entry) { return create<QNShopLayer>(entry.shopIndex); });
}

}  // namespace qan
