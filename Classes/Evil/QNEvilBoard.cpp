/*
 * Builds the raid's framed board from its layout and the pop-up base that holds it; derived
 * pop-ups call the base init first, then fill the board's container.
 */
#include "Evil/QNEvilBoard.h"

#include "Resources/Layouts.h"
#include "UI/ScreenPoint.h"
#include "text/Label.h"

namespace qan {

QNEvilBoard* QNEvilBoard::readCCBNode() {
    return qan::readCCBNode<QNEvilBoard>("ccbi/evil_board.ccbi");
}

void QNEvilBoard::bindLayout(LayoutBinder& layout) {
    layout.require("m_title", m_title);
    layout.require("m_container", m_container);
    layout.onTap("onCloseClick", [this] { closePopup(); });
}

void QNEvilBoard::setTitle(const std::string& title) {
    m_title->setText(title);
}

bool QNEvilBoardPopup::init() {
    if (!QNLayer::init()) return false;
    m_board = addChild(QNEvilBoard::readCCBNode());
    // Derived classes must stop on false, as board() dereferences this pointer.
    if (!m_board) return false;
    setSize(m_board->size());
    return true;
}

}  // namespace qan
