#include "Features.h"

#include "Battle/BattleFeature.h"
#include "Homeland/HomelandFeature.h"
#include "Level/LevelFeature.h"
#include "Login/LoginFeature.h"
#include "Notice/NoticeFeature.h"

namespace qan {
namespace {

/// One row for each feature, in alphabetical order.
constexpr void (*kFeatures[])() = {
    installBattleFeature, installHomelandFeature, installLevelFeature, installLoginFeature, installNoticeFeature,
};

}  // namespace

void installFeatures() {
    for (const auto install : kFeatures) install();
}

}  // namespace qan
