/*
 * Registers the showcase's layer class by name with the shared layout library, and fills no screen
 * of its own.
 */
#include "Showcase/ShowcaseFeature.h"

#include "Showcase/ShowcaseLayer.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<ShowcaseLayer>("ShowcaseLayer"),
};

}  // namespace

void installShowcaseFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
}

}  // namespace qan
