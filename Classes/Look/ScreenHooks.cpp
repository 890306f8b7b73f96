/*
 * Connects the model to the interface: the launch calls the one public function here, which
 * registers a maker for the coin bar and fills a table of callbacks that the model goes through.
 * The callbacks capture nothing and look up the scene manager or the running screen at the time of
 * the call, so they keep working across changes of screen.
 */
#include "ScreenHooks.h"

#include "Guide/QNGuideManager.h"
#include "QNScreenHooks.h"
#include "Resources/Layouts.h"
#include "UI/Dialogs.h"
#include "UI/Notices.h"
#include "UI/QNSceneManager.h"
#include "UI/QNScreenFrame.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"

namespace qan {
namespace {

// Reads `purses` as a set of bits. Each of the five purses is told yes or no, so `kCoinPurse |
// kMetalPurse` shows those two and turns the other three off. Null when the layout yields no
// board.
Node* makeCoinInfoBoard(unsigned purses) {
    auto* bar = readCCBNode<QNCoinInfoBoard>("ccbi/ui_coin_infoboard.ccbi");
    if (!bar) return nullptr;
    bar->setShowCoin(purses & kCoinPurse);
    bar->setShowDiamond(purses & kDiamondPurse);
    bar->setShowFrag(purses & kFragmentPurse);
    bar->setShowCredit(purses & kCreditPurse);
    bar->setShowMetal(purses & kMetalPurse);
    return bar;
}

}  // namespace

void installScreenHooks() {
    setCoinBarMaker(makeCoinInfoBoard);
    QNScreenHooks& hooks = screenHooks();
    hooks.showNetworkLoading = [](bool animate) { sceneManager().showNetworkLoading(animate); };
    hooks.hideNetworkLoading = [] { sceneManager().hideNetworkLoading(); };
    hooks.showDialog = [](const std::string& message, const std::string& titleKey) { showDialog(message, titleKey); };
    hooks.showWarningDialog = [](const std::string& message) { showWarningDialog(message); };
    hooks.showConfirmDialog = [](const std::string& message, auto onOk, auto onCancel) {
        showConfirmDialog(message, std::move(onOk), std::move(onCancel));
    };
    hooks.showPopInfo = [](const std::string& line) { showPopInfo(line); };
    hooks.showNotice = [](const std::string& message, const std::string& titleKey) { showNotice(message, titleKey); };
    hooks.showNoticeLine = [](const std::string& line) { showNoticeLine(line); };
    hooks.addRollMessage = [](const std::string& line) { sceneManager().addRollMessage(line); };
    hooks.gotoChargeUI = [] { sceneManager().gotoChargeUI(); };
    hooks.returnToLogin = [] { openScreen(QNScreenId::Login); };
    hooks.showVipPage = [] { openScreen(QNScreenId::VipPage); };
    hooks.showNoticeBoard = [](const std::string& notice) { openScreen<QNScreenId::NoticeBoard>(notice); };
    hooks.showPrizePanel = [](const QNPrizePanel& panel) { openScreen<QNScreenId::PrizePanel>(panel); };
    hooks.showPlayerTeam = [](const QNPlayerTeam& team) { openScreen<QNScreenId::PlayerTeam>(team); };
    // The tutorial is purged even when no screen is running. On a running screen the callback is
    // dropped before the pop layer is removed, so that the removal cannot set it off.
    hooks.leavePlayer = [] {
        QNGuideManager::purge();
        if (QNSceneLayer* screen = runningScreen()) {
            // What was to follow its queued pop layers needs the player's data.
            screen->setStackFinishedCallback(nullptr);
            screen->removePopLayer();
        }
    };
}

}  // namespace qan
