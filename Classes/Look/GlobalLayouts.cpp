/*
 * Prepares the shared layout library with a translator for text keys and with the layout classes
 * that several features use. Both go into the one shared instance, to which features add their own
 * classes.
 */
#include "GlobalLayouts.h"

#include "Localize/Text.h"
#include "Pets/QNFateShopCell.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetCardDetail.h"
#include "Pets/QNPetCardSkill.h"
#include "Pets/QNPetItem.h"
#include "Pets/QNPetListInfo.h"
#include "UI/Hud/QNSimpleRoleInfo.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNDesc.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Qan/QNUnitNode.h"
#include "Widgets/VQXEventLayer.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

// The names are plain strings, separate from the types, so renaming a class does not change the
// name it is registered under.
constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNCoinInfoBoard>("QNCoinInfoBoard"),
    layoutClass<QNDescCCB>("QNDescCCB"),
    layoutClass<QNSimpleRoleInfo>("QNSimpleRoleInfo"),
    layoutClass<QNThingSlot>("QNThingSlot"),
    layoutClass<QNUnitNode>("QNUnitNode"),
    layoutClass<VQXEventLayer>("VQXEventLayer"),
    // The pet cards and the fate shop, which several features show.
    layoutClass<QNPetCardCCB>("QNPetCardCCB"),
    layoutClass<QNPetCardDetail>("QNPetCardDetail"),
    layoutClass<QNPetCardSkillCell>("QNPetCardSkillCell"),
    layoutClass<QNPetItemCCB>("QNPetItemCCB"),
    layoutClass<QNPetListInfo>("QNPetListInfo"),
    layoutClass<QNFateShopCell>("QNFateShopCell"),
};

}  // namespace

void installGlobalLayouts() {
    LayoutLibrary& library = LayoutLibrary::sharedInstance();
    // The lambda defers each lookup until the library asks for a key, so no text is fetched here.
    library.setTranslator([](const std::string& key) { return text(key); });
    library.registerClasses(kLayoutClasses);
}

}  // namespace qan
