#include "GlobalLayouts.h"

#include "Localize/Text.h"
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
    layoutClass<QNCoinInfoBoard>("QNCoinInfoBoard"),   layoutClass<QNDescCCB>("QNDescCCB"),
    layoutClass<QNSimpleRoleInfo>("QNSimpleRoleInfo"), layoutClass<QNUnitNode>("QNUnitNode"),
    layoutClass<QNThingSlot>("QNThingSlot"),           layoutClass<VQXEventLayer>("VQXEventLayer"),
};

}  // namespace

void installGlobalLayouts() {
    LayoutLibrary& library = LayoutLibrary::sharedInstance();
    library.setTranslator([](const std::string& key) { return text(key); });
    library.registerClasses(kLayoutClasses);
}

}  // namespace qan
