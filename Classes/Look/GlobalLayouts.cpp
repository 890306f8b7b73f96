#include "GlobalLayouts.h"

#include "Localize/Text.h"
#include "Pets/QNFateShopCell.h"
#include "UI/Hud/QNSimpleRoleInfo.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNDesc.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Qan/QNUnitNode.h"
#include "Widgets/VQXEventLayer.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNCoinInfoBoard>("QNCoinInfoBoard"), layoutClass<QNDescCCB>("QNDescCCB"),
    layoutClass<QNFateShopCell>("QNFateShopCell"),   layoutClass<QNSimpleRoleInfo>("QNSimpleRoleInfo"),
    layoutClass<QNThingSlot>("QNThingSlot"),         layoutClass<QNUnitNode>("QNUnitNode"),
    layoutClass<VQXEventLayer>("VQXEventLayer"),
};

}  // namespace

void installGlobalLayouts() {
    LayoutLibrary& library = LayoutLibrary::sharedInstance();
    library.setTranslator([](const std::string& key) { return text(key); });
    library.registerClasses(kLayoutClasses);
}

}  // namespace qan
