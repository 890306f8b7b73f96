#include "Login/LoginFeature.h"

#include "Login/AccountForms.h"
#include "Login/QNLoginScene.h"
#include "Login/QNRoleDescCCB.h"
#include "Login/QNThunderCCB.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNAccountCCB>("QNAccountCCB"),
    layoutClass<QNCreateRoleCCB>("QNCreateRoleCCB"),
    layoutClass<QNLoginCCB>("QNLoginCCB"),
    layoutClass<QNServersCCB>("QNServersCCB"),
    layoutClass<QNWelcomeCCB>("QNWelcomeCCB"),
    // All that these two show and do is in their layouts.
    layoutClass<QNRoleDescCCB>("QNRoleDescCCB"),
    layoutClass<QNThunderCCB>("QNThunderCCB"),
};

/// One that does not log in by itself.
QNLoginScene* makeLoginScene() {
    auto* scene = create<QNLoginScene>();
    if (scene) scene->setRelogin(true);
    return scene;
}

/// One that only offers another server, and goes back to the town when none is picked.
QNLoginScene* makeServerChoice() {
    auto* scene = create<QNLoginScene>();
    if (!scene) return nullptr;
    scene->setChangeServerOnly(true);
    scene->requestServerList();
    scene->hideAll();
    return scene;
}

}  // namespace

void installLoginFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Login>(makeLoginScene);
    fillScreen<QNScreenId::ChangeServer>(makeServerChoice);
}

}  // namespace qan
