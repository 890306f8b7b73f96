/*
 * Makes the arena reachable from the rest of the game, by registering its layout classes and
 * supplying the function that builds its screen.
 */
#include "PvP/PvPFeature.h"

#include "PvP/QNPvPCards.h"
#include "PvP/QNPvPPopups.h"
#include "PvP/QNPvPScene.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNPlayerStage>("QNPlayerStage"), layoutClass<QNPvPPlayerInfo>("QNPvPPlayerInfo"),
    layoutClass<QNPvPInfo>("QNPvPInfo"),         layoutClass<QNPvPBuyTime>("QNPvPBuyTime"),
    layoutClass<QNPvPRuleCCB>("QNPvPRuleCCB"),   layoutClass<QNPvPRankCCB>("QNPvPRankCCB"),
};

}  // namespace

void installPvPFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    // The scene is built when this function is called, not at installation.
    fillScreen<QNScreenId::Arena>([] { return create<QNPvPScene>(); });
}

}  // namespace qan
