/*
 * Makes the notice pop-up available: the layout library learns its class, and the NoticeBoard
 * screen gets a maker that loads the layout and fills in the text.
 */
#include "Notice/NoticeFeature.h"

#include "Notice/QNNoticeBoardCCB.h"
#include "Resources/Layouts.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNNoticeBoardCCB>("QNNoticeBoardCCB"),
};

Node* makeNoticeBoard(const std::string& notice) {
    auto* board = readCCBNode<QNNoticeBoardCCB>("ccbi/notice_board.ccbi");
    // A layout that cannot be read gives null, which the maker passes on.
    if (board) board->setContent(notice);
    return board;
}

}  // namespace

void installNoticeFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::NoticeBoard>(makeNoticeBoard);
}

}  // namespace qan
