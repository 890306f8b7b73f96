#include "Notice/NoticeFeature.h"

#include "Notice/QNNoticeBoardCCB.h"
#include "QNFeatureHooks.h"
#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNNoticeBoardCCB>("QNNoticeBoardCCB"),
};

void showNoticeBoard(const std::string& notice) {
    auto* board = readCCBNode<QNNoticeBoardCCB>("ccbi/notice_board.ccbi");
    if (!board || !runningScreen()) return;
    board->setContent(notice);
    centerInWindow(*board);
    runningScreen()->showPopLayer(board, true);
}

}  // namespace

void installNoticeFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    featureHooks().showNoticeBoard = showNoticeBoard;
}

}  // namespace qan
