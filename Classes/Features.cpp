#include "Features.h"

#include "Battle/BattleFeature.h"
#include "Showcase/ShowcaseFeature.h"

namespace qan {
namespace {

/// One row for each feature, in alphabetical order.
constexpr void (*kFeatures[])() = {
    installBattleFeature,
    installShowcaseFeature,
};

}  // namespace

void installFeatures() {
    for (const auto install : kFeatures) install();
}

}  // namespace qan
