/*
 * Ties a table of buttons to a page controller, which holds the current index. A tap only changes
 * the page; the highlight moves when the page controller reports the change through
 * `onTabIndexChanged`, which then tells the outside listener.
 */
#include "UI/QNLeftTabController.h"

#include "Sound/QNSoundManager.h"
#include "UI/QNLeftTabCell.h"
#include "UI/QNTable.h"

namespace qan {
namespace {

constexpr float kButtonHeight = 75;
constexpr float kGapAboveColumn = 10;

}  // namespace

QNLeftTabController::QNLeftTabController(Size size, const std::vector<VQXTabView*>& tabViews, float tabWidth) {
    setSize(size);
    m_tabController = addChild(create<VQXTabController>(Size(size.width - tabWidth, size.height)));
    m_tabController->m_listener = this;
    m_tabController->setX(tabWidth);
    m_tabController->addTabViews(tabViews);

    const Size buttonSize(tabWidth, kButtonHeight);
    // These callbacks read `m_tabController`, so the pages are set up before the table that uses
    // them.
    const QNRows<QNLeftTabCell> buttons{
        .cellSize = buttonSize,
        .count = [this] { return m_tabController->pageCount(); },
        .make = [buttonSize] { return create<QNLeftTabCell>(buttonSize); },
        .fill = [this](QNLeftTabCell& button, int index) { fillButton(button, index); },
        .onTap = [this](int index) { tapButton(index); },
    };
    m_tableView = addChild(create<QNTable>(Size(tabWidth, size.height - kGapAboveColumn), buttons));
}

QNLeftTabCell* QNLeftTabController::tabButton(int index) const {
    return m_tableView->rowAt<QNLeftTabCell>(index);
}

void QNLeftTabController::fillButton(QNLeftTabCell& button, int index) const {
    button.setTitle(m_tabController->getTabView(index)->getTitle());
    // Worked out from the current index at each fill, so a button that was out of sight during a
    // change is right once it is filled again.
    button.setHightlight(index == m_tabController->currentIndex());
}

void QNLeftTabController::tapButton(int index) {
    QNSoundManager::sharedInstance().playEffect("sound/tab_click.mp3");
    m_tabController->setCurrentView(index);
}

void QNLeftTabController::onTabIndexChanged(int newIndex, int oldIndex) {
    // Off comes before on: if both indexes are the same, the button ends up highlighted.
    if (QNLeftTabCell* button = tabButton(oldIndex)) button->setHightlight(false);
    if (QNLeftTabCell* button = tabButton(newIndex)) button->setHightlight(true);
    if (m_listener) m_listener->onTabChanged(newIndex);
}

}  // namespace qan
