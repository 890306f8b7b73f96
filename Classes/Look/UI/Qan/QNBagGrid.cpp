#include "UI/Qan/QNBagGrid.h"

#include "Localize/Text.h"
#include "QNFeatureHooks.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneLayer.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNDetail.h"
#include "scene/NineSlice.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr float kSideMargin = 100;
constexpr float kHeight = 500;
constexpr float kGridMargin = 60;
constexpr float kGridHeight = 400;
constexpr char kHighlight[] = "ui_item_hl.png";

}  // namespace

Node* QNBagGrid::highlight() {
    return create<NineSlice>(kHighlight, kCellSize);
}

bool QNBagGrid::addBoard() {
    setSize({windowSize().width - kSideMargin, kHeight});
    return addPanel(*this, "ui_board12.png", {{}, size()}) != nullptr;
}

Size QNBagGrid::gridSize() const {
    return {size().width - kGridMargin, kGridHeight};
}

void QNBagGrid::placeOnBoard(std::optional<float> top) {
    // The dots make the table taller: only once it is filled is its height known.
    m_grid->reloadData();
    const float x = (size().width - gridSize().width) / 2;
    const float y = top ? size().height - *top - m_grid->size().height : (size().height - m_grid->size().height) / 2;
    m_grid->setPosition({x, y});
}

void QNBagGrid::refreshBag() {
    if (!m_grid) return;
    disCurrentCell();
    m_grid->reloadData();
}

void QNBagGrid::disCurrentCell() {
    // The cells chosen for buying keep their highlights until the question is answered.
    if (m_grid && m_offer.chosenCount() == 0) m_grid->clearSelection();
}

void QNBagGrid::tapped(int index) {
    if (const Node* row = m_grid->rowAt(index)) itemTapped(index, row->worldBox().center());
}

void QNBagGrid::offerCellsUpTo(int index) {
    const int open = openedBagCount();
    m_offer.offerUpTo(*m_grid, open, index, pricedFrom(open), [this](int count) { buyCells(count); });
}

void QNBagDetails::show(QNDetail* detail, QNBagGrid& grid, Vec2 cellCentre, std::vector<QNThingAction> actions,
                        QNChatLink link, QNSceneLayer& screen) {
    // The grid has just highlighted this cell: the detail that this one replaces, no longer the open one, leaves the
    // highlight alone as it closes.
    if (QNDetail* former = openDetail()) {
        m_detail = nullptr;
        former->hide();
    }
    if (!detail) return;
    detail->m_detailListener = this;
    m_grid = &grid;
    if (featureHooks().isChatLinking()) {
        actions = {{text("Chat.SubSend"), [link, screen = WeakPtr<QNSceneLayer>(&screen)] {
                        featureHooks().linkToChat(link.kind, link.modelId, link.id);
                        if (QNNavigationController* navigation = screen ? screen->navigationController() : nullptr)
                            navigation->popLayer();
                    }}};
    }
    m_detail = showDetail(detail, actions, cellCentre, QNDetailCorner::UpperLeft);
}

/// A detail that another has replaced has been let go first, and leaves the highlight alone.
void QNBagDetails::onDetailHideNotify() {
    if (m_detail && m_grid) m_grid->disCurrentCell();
}

QNDetail* QNBagDetails::openDetail() const {
    QNDetail* open = m_detail.get();
    return open && open->parent() ? open : nullptr;
}

void QNBagDetails::close() {
    if (QNDetail* open = openDetail()) open->hide();
    m_detail = nullptr;
}

}  // namespace qan
