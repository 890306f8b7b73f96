/*
 * Joins the raid to the rest of the game: it registers the raid's classes under their layout names
 * and fills two screen slots with functions that build the hub and a boss's board. Other code can
 * then open either one by its screen id.
 */
#include "Evil/EvilFeature.h"

#include "Evil/QNEvilAward.h"
#include "Evil/QNEvilBoard.h"
#include "Evil/QNEvilBuyTime.h"
#include "Evil/QNEvilDetail.h"
#include "Evil/QNEvilFeatRank.h"
#include "Evil/QNEvilItem.h"
#include "Evil/QNEvilMain.h"
#include "Evil/QNEvilResult.h"
#include "Resources/Layouts.h"
#include "ScreenArguments.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNEvilMain>("QNEvilMain"),
    layoutClass<QNEvilBoard>("QNEvilBoard"),
    layoutClass<QNEvilItem>("QNEvilItem"),
    layoutClass<QNEvilDetail>("QNEvilDetail"),
    layoutClass<QNEvilBuyTime>("QNEvilBuyTime"),
    layoutClass<QNEvilResult>("QNEvilResult"),
    layoutClass<QNEvilDamageRank>("QNEvilDamageRank"),
    layoutClass<QNEvilDefeatPrize>("QNEvilDefeatPrize"),
    layoutClass<QNEvilFeatRank>("QNEvilFeatRank"),
    layoutClass<QNFeatRankCell>("QNFeatRankCell"),
    layoutClass<QNEvilAwardCCB>("QNEvilAwardCCB"),
};

Node* makeHub(const QNRaidHubClosed& onClosed) {
    auto* hub = readCCBNode<QNEvilMain>("ccbi/evil_ruqin.ccbi");
    // A hub whose layout could not be read is passed on as null, without its callback.
    if (hub) hub->setCloseCallback(onClosed);
    return hub;
}

}  // namespace

void installEvilFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::BossRaid>(makeHub);
    // Only the id is handed over: the board looks the boss up in the model itself, and leaves the
    // boss's details unfilled when the model has none by that id.
    fillScreen<QNScreenId::RaidDetail>(
        [](const QNRaidDetail& boss) -> Node* { return QNEvilDetail::readCCBNode(boss.id()); });
}

}  // namespace qan
