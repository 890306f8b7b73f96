/*
 * Registers the fates' layout classes by name and gives the table of screens a builder for the
 * bag, the hunt and the reveal.
 */
#include "Fate/FateFeature.h"

#include "Fate/FateScreens.h"
#include "Fate/QNFateBagScene.h"
#include "Fate/QNFateEatConfirm.h"
#include "Fate/QNFateHuntCCB.h"
#include "Fate/QNFateHuntReveal.h"
#include "Fate/QNFateHuntSlot.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNFateEatConfirm>("QNFateEatConfirm"),
    layoutClass<QNFateHuntCCB>("QNFateHuntCCB"),
};

}  // namespace

void installFateFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::FateBag>([] { return create<QNFateBagScene>(); });
    fillScreen<QNScreenId::FateHunt>([] { return create<QNFateHuntSlot>(); });
    fillScreen<QNScreenId::FateReveal>([](const QNFateReveal& reveal) -> Node* {
        auto* board = create<QNFateHuntReveal>(reveal.fate);
        // The reveal takes its fate when it is built and its tap action afterwards; a board that
        // could not be built is passed on as null.
        if (board) board->onTap(reveal.onTaken);
        return board;
    });
}

}  // namespace qan
