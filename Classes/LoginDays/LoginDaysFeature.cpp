#include "LoginDays/LoginDaysFeature.h"

#include "LoginDays/QNLoginDaysCCB.h"
#include "LoginDays/QNLoginDaysItemCCB.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNLoginDaysCCB>("QNLoginDaysCCB"),
    layoutClass<QNLoginDaysItemCCB>("QNLoginDaysItemCCB"),
};

}  // namespace

void installLoginDaysFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
}

}  // namespace qan
