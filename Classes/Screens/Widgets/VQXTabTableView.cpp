#include "Widgets/VQXTabTableView.h"

#include <algorithm>

#include "core/Log.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

constexpr int kCellZ = 1;
/// A finger that strays further is swiping.
constexpr float kTapDistance = 20;

}  // namespace

VQXTabTableView::VQXTabTableView(int rows, int columns, VQXTabTableControllerDelegate* delegate)
    : m_delegate(delegate) {
    setRow(rows);
    setColumn(columns);
    enableTouches(0);
}

void VQXTabTableView::setRow(int rows) {
    m_rows = std::max(rows, 1);
}

void VQXTabTableView::setColumn(int columns) {
    m_columns = std::max(columns, 1);
}

Node* VQXTabTableView::getCellAtIdx(int index) const {
    const int place = index - firstIndex();
    return place >= 0 && place < placeCount() ? childByTag(place) : nullptr;
}

void VQXTabTableView::loadResource() {
    if (!m_delegate) return log::error("VQXTabTableView: delegate is NULL.");
    for (int place = 0; place < placeCount(); ++place) {
        removeChildByTag(place);
        Node* cell = makeCell(firstIndex() + place);
        if (!cell) continue;
        cell->setPosition(boxOfCell(place).origin + (cell->ignoresAnchor() ? Vec2() : cell->size().at(cell->anchor())));
        addChild(cell, kCellZ, place);
    }
}

Node* VQXTabTableView::makeCell(int index) const {
    if (index < m_delegate->numberOfCells()) return m_delegate->cellAtIndex(index);
    return m_type == VQXTabTableControllerType::Fixed ? m_delegate->outOfCountCellAtIndex(index) : nullptr;
}

Rect VQXTabTableView::boxOfCell(int place) const {
    const Vec2 gridPoint = Vec2(place % m_columns, m_rows - 1 - place / m_columns) + kAnchorCenter;
    const Vec2 center = size().at({gridPoint.x / m_columns, gridPoint.y / m_rows});
    const Size cell = m_delegate->cellSizeForTab();
    return {center - cell.center(), cell};
}

std::optional<int> VQXTabTableView::cellIdxOfPos(Vec2 point) const {
    if (!m_delegate || size().width <= 0 || size().height <= 0) return std::nullopt;
    const int column = std::min(static_cast<int>(point.x * m_columns / size().width), m_columns - 1);
    const int row = std::max(m_rows - 1 - static_cast<int>(point.y * m_rows / size().height), 0);
    const int place = row * m_columns + column;
    return boxOfCell(place).contains(point) ? std::optional(place) : std::nullopt;
}

bool VQXTabTableView::onTouchBegan(const Touch& touch) {
    m_tappedPlace.reset();
    if (!isShownAt(*this, touch.location)) return false;
    m_tappedPlace = cellIdxOfPos(toLocal(touch.location));
    return m_single || (m_tappedPlace && getTabCtrl() && getTabCtrl()->currentIndex() == getPageIndex());
}

void VQXTabTableView::onTouchMoved(const Touch& touch) {
    if (std::max(touch.delta().length(), (touch.location - touch.start).length()) > kTapDistance) m_tappedPlace.reset();
}

void VQXTabTableView::onTouchEnded(const Touch&) {
    const std::optional<int> place = std::exchange(m_tappedPlace, std::nullopt);
    Node* cell = place ? childByTag(*place) : nullptr;
    if (cell && m_delegate) m_delegate->onTabelCellClick(*cell, firstIndex() + *place);
}

}  // namespace qan
