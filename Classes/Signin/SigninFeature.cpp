/*
 * Makes the sign-in pop-up available: it registers the panel's layout class by name and gives the
 * Signin screen a maker that creates the layer.
 */
#include "Signin/SigninFeature.h"

#include "Signin/QNSigninCCB.h"
#include "Signin/QNSigninLayer.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNSigninCCB>("QNSigninCCB"),
};

}  // namespace

void installSigninFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Signin>([] { return create<QNSigninLayer>(); });
}

}  // namespace qan
