/*
 * Looks up a menu entry's id in a table and calls the function beside it, or shows the coming-soon
 * toast when the id has no row.
 */
#include "Homeland/Entrances.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Level/LevelScreens.h"
#include "Localize/Text.h"
#include "LoginDays/LoginDaysScreens.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Toasts.h"

namespace qan {
namespace {

struct Entrance {
    QNMenuId id;
    void (*open)();
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. The search stops at the first match, so a second row with the same id would not be
// reached.
constexpr Entrance kEntrances[] = {
    {QNMenuId::Notice, requests::noticeRequest},
    {QNMenuId::BackHome, [] { sceneManager().gotoSceneWithTransit(QNSceneIndex::Town); }},
    {QNMenuId::SuperLevel, [] { sceneManager().pushLayer(makeSuperLevelScene()); }},
    {QNMenuId::OnlinePrize, [] { dataManager().onlinePrize().showOLPrizeLayer(); }},
    {QNMenuId::LoginPrize, [] { showPopup(makeLoginDaysBoard()); }},
};

}  // namespace

void openMenuEntry(QNMenuId id) {
    const auto* entrance = std::ranges::find(kEntrances, id, &Entrance::id);
    entrance == std::end(kEntrances) ? showComingSoon() : entrance->open();
}

void showComingSoon() {
    showPopInfo(text("Common.FunctionExpecting"));
}

}  // namespace qan
