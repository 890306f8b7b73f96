/*
 * Builds the board in two steps: the constructor makes the frame with its title and close button,
 * and setPages adds the tabs and the panel for their pages. Tab changes come back through the
 * listener to onPageShown. pages() and tabs() dereference m_tabs, so they need setPages first.
 */
#include "UI/Qan/QNTabBoard.h"

#include "Resources/Layouts.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNBoard.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/UIConstants.h"

namespace qan {
namespace {

constexpr int kTabsZ = 1;
constexpr int kCoinBarZ = 3;
/// Above and below the column of tabs, within the board.
constexpr float kTabsMargin = 20;
constexpr float kPagesBottom = 10;

}  // namespace

QNTabBoard::QNTabBoard(const std::string& title, const std::vector<VQXTabView*>& pages, float tabWidth)
    : QNTabBoard(title, tabWidth) {
    setPages(pages);
}

QNTabBoard::QNTabBoard(const std::string& title, float tabWidth) : m_tabWidth(tabWidth) {
    setSize({kStandardWidth, kStandardHeight});
    m_board = addChild(create<QNBoard>(size()));
    m_board->setTitle(title);
    // onClose is looked up at the tap, so it may be set after construction.
    m_board->showCloseButton([this] { onClose ? onClose(*this) : closePopup(); });
}

void QNTabBoard::setPages(const std::vector<VQXTabView*>& pages) {
    if (m_tabs) return;
    const float tabWidth = m_tabWidth;
    Node& inner = container();
    const Size tabsSize{inner.size().width, inner.size().height - 2 * kTabsMargin};
    m_tabs = inner.addChild(create<QNLeftTabController>(tabsSize, pages, tabWidth), kTabsZ);
    m_tabs->setY(kTabsMargin);
    m_tabs->m_listener = this;
    // With an inner width of 900 and tabs of 140, the panel is 760 wide and starts at x = 140.
    const Size pagesSize{tabsSize.width - tabWidth, tabsSize.height};
    addPanel(inner, "pet_btn2.png", {{inner.size().width - pagesSize.width, kPagesBottom}, pagesSize});
}

Node& QNTabBoard::container() const {
    return *m_board->getContainer();
}

QNCoinInfoBoard* QNTabBoard::addCoinBar(Vec2 place) {
    // A later call just moves the bar already made.
    if (!m_coinBar) m_coinBar = addChild(readCCBNode<QNCoinInfoBoard>("ccbi/ui_coin_infoboard.ccbi"), kCoinBarZ);
    if (m_coinBar) m_coinBar->setPosition(place);
    return m_coinBar;
}

void QNTabBoard::onTabChanged(int index) {
    if (onPageShown) onPageShown(index);
}

}  // namespace qan
