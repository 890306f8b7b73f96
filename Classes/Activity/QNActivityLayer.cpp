/*
 * Chooses the board's pages while the board is being constructed, so the escort check is made once
 * for each board. A page whose layout gives no node is left out, and the others still show.
 */
#include "Activity/QNActivityLayer.h"

#include "Activity/QNCodeCCB.h"
#include "Activity/QNEscortCoverCCB.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Resources/Layouts.h"

namespace qan {
namespace {

std::vector<VQXTabView*> activityPages() {
    std::vector<VQXTabView*> pages;
    if (dataManager().isFunctionOpen(kFunctionEscort)) {
        if (auto* cover = readCCBNode<QNEscortCoverCCB>("ccbi/escortCover.ccbi")) {
            cover->setTitle(text("Escort.Title"));
            pages.push_back(cover);
        }
    }
    if (auto* code = readCCBNode<QNCodeCCB>("ccbi/exchangeCode.ccbi")) {
        // Needs the members that reading the layout has bound.
        code->initUi();
        code->setTitle(text("Main.ActivityCode"));
        pages.push_back(code);
    }
    return pages;
}

}  // namespace

QNActivityLayer::QNActivityLayer() : QNTabBoard(text("Main.Activity"), activityPages(), kTabWidth) {}

}  // namespace qan
