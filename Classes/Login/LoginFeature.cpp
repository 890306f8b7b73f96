#include "Login/LoginFeature.h"

#include "Login/AccountForms.h"
#include "Login/QNLoginScene.h"
#include "QNFeatureHooks.h"
#include "UI/QNSceneManager.h"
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
    layoutClass<QNLayer>("QNRoleDescCCB"),
    layoutClass<QNLayer>("QNThunderCCB"),
};

void returnToLogin() {
    auto* scene = create<QNLoginScene>();
    if (!scene) return;
    scene->setRelogin(true);
    sceneManager().replaceAllLayers(scene);
}

}  // namespace

void installLoginFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    featureHooks().returnToLogin = returnToLogin;
}

}  // namespace qan
