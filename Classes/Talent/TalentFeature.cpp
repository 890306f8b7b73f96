/*
 * Registers the talent panel's layout class and has the Talent screen made straight from its
 * layout, with no separate layer class.
 */
#include "Talent/TalentFeature.h"

#include "Talent/QNTalentCCB.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNTalentCCB>("QNTalentCCB"),
};

}  // namespace

void installTalentFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Talent>([] { return QNTalentCCB::createFromCCB(); });
}

}  // namespace qan
