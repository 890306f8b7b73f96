#include "Map/MapFeature.h"

#include "Map/QNMapResultCCB.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNMapResultCCB>("QNMapResultCCB"),
};

}  // namespace

void installMapFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
}

}  // namespace qan
