#include "UI/QNPetListView.h"

#include <algorithm>
#include <cmath>

namespace qan {
namespace {

/// A fling loses a fifth of its speed every sixtieth of a second, and ends once it moves three points or less.
constexpr float kFlingKeptPerFrame = 0.8f;
constexpr float kFlingLastStep = 3;
/// Past this share of the hand-over, the next cell counts as the big one.
constexpr float kHandedOver = 0.995f;
/// The offset leans half a point the way the finger travels, so that a cell at rest is on the side it came from.
constexpr float kTravelBias = 0.5f;
/// The share of the way from small to big past which a cell shows its card.
constexpr float kCardShownFrom = 0.2f;

}  // namespace

void QNPetListViewCell::setParts(QNPetListViewCellPart* part, QNPetListViewCellCard* card, bool cardShown) {
    if ((m_part = part)) addChild(part);
    if ((m_card = card)) addChild(card)->setVisible(cardShown);
}

void QNPetListViewCell::setShowWidth(int width) {
    m_showWidth = width;
    const float small = static_cast<float>(m_smallWidth);
    const float big = static_cast<float>(m_bigWidth);
    if (m_part && small > 0) m_part->setScale(width / small);
    if (m_card && big > 0) m_card->setScale(width / big);
    // A carousel whose cells do not grow keeps them small.
    const bool grown = big > small && (width - small) / (big - small) > kCardShownFrom;
    if (m_card) {
        m_card->setVisible(grown);
        m_card->onAppear(grown);
    }
    if (m_part) {
        m_part->setVisible(!grown || !m_card);
        m_part->onAppear(!grown || !m_card);
    }
}

template <class Call>
void QNPetListViewCell::forBoth(Call call) {
    if (m_part) call(*m_part);
    if (m_card) call(*m_card);
}

void QNPetListViewCell::setPetData(const protocol::PetData& pet) {
    forBoth([&](QNPetListViewCellPart& half) { half.setPetData(pet); });
}

void QNPetListViewCell::showHero(const protocol::MsgPlayerLoginResponse& hero) {
    forBoth([&](QNPetListViewCellPart& half) { half.showHero(hero); });
}

void QNPetListViewCell::setCellType(QNPetListCellType type) {
    forBoth([&](QNPetListViewCellPart& half) { half.setCellType(type); });
}

void QNPetListViewCell::setSelect(bool selected) {
    forBoth([&](QNPetListViewCellPart& half) { half.setSelect(selected); });
}

void QNPetListViewCell::setEnable(bool enabled) {
    forBoth([&](QNPetListViewCellPart& half) { half.setEnable(enabled); });
}

QNPetListView::QNPetListView(QNPetListDataSource* dataSource, Size viewSize, int firstIndex)
    : TableView(this, viewSize),
      m_dataSource(dataSource),
      m_firstIndex(std::max(firstIndex, 0)),
      m_currentIndex(m_firstIndex) {}

bool QNPetListView::init() {
    TableView::setDelegate(this);
    setDirection(ScrollDirection::Horizontal);
    setFling(kFlingKeptPerFrame, kFlingLastStep);
    return TableView::init();
}

void QNPetListView::reloadData() {
    m_loaded = true;
    TableView::reloadData();
    scrollToFirstIndex();
}

void QNPetListView::setScrollToIndex(int index) {
    m_firstIndex = std::max(index, 0);
    scrollToFirstIndex();
}

void QNPetListView::slideToIndex(int index) {
    if (!hasSizes() || cellCount() == 0) return;
    const int stop = std::clamp(index, 0, cellCount() - 1);
    // As after a drag, the slide ends with nothing leaning either way.
    m_travel = Travel::None;
    animateContentOffset({-stop * m_small.width, contentOffset().y});
    if (m_delegate) m_delegate->onStopScroll(stop);
}

void QNPetListView::scrollToFirstIndex() {
    // A shorter list than before ends sooner.
    m_firstIndex = std::clamp(m_firstIndex, 0, std::max(cellCount() - 1, 0));
    setCurrentIndex(m_firstIndex);
    setContentOffset({-offsetOf(m_firstIndex), contentOffset().y});
}

void QNPetListView::setCurrentIndex(int index) {
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    if (m_delegate) m_delegate->onCurrentIndexChanged(index);
}

float QNPetListView::offsetOf(int index) const {
    return index <= m_firstIndex ? index * m_small.width : (index - 1) * m_small.width + m_big.width;
}

TableView::Arrangement QNPetListView::measureCells() {
    m_small = m_dataSource ? m_dataSource->cellSizeForTable(*this) : Size();
    m_big = m_dataSource ? m_dataSource->bigCellSizeForTable(*this) : Size();
    const int count = m_dataSource && hasSizes() ? m_dataSource->numberOfCellsInTableView(*this) : 0;
    std::vector<Rect> places;
    for (int index = 0; index < count; ++index) {
        const Size cell = index == m_firstIndex ? m_big : m_small;
        places.emplace_back(offsetOf(index), 0, cell.width, cell.height);
    }
    // So that the last cell can reach the left edge.
    const Size content = count > 0 ? Size((count - 1) * m_small.width + size().width, size().height) : Size();
    return {std::move(places), content};
}

int QNPetListView::shownWidthOf(int index) const {
    const float s = m_small.width;
    const float b = m_big.width;
    const float u = m_fraction;
    const int f = m_firstIndex;
    if (u > 0 && index == f) return static_cast<int>(b - u * (b - s));
    if (u > 0 && index == f + 1) return static_cast<int>(s + (b - s) * u);
    if (u < 0 && index == f) return static_cast<int>(b + u * (b - s));
    // At rest the big cell stays big and the next stays small.
    return index == f ? static_cast<int>(b) : static_cast<int>(s);
}

Rect QNPetListView::placeOfCell(int index) const {
    // The cells before the big one follow the last, so that the row beside and under the big cell goes round the whole
    // list; a drag back brings the one before to the left edge again, as the big cell changes.
    if (index < m_firstIndex) {
        const float rowEnd = (cellCount() - 1) * m_small.width + m_big.width;
        return {rowEnd + index * m_small.width, 0, m_small.width, m_small.height};
    }
    float x = offsetOf(index);
    const int next = m_fraction >= 0 ? m_firstIndex + 1 : m_firstIndex;
    // Past the right end there is no next cell to grow, and the last one stays where it is.
    if (index == next && next < cellCount()) x -= (m_big.width - m_small.width) * m_fraction;
    const float height = index == m_firstIndex ? m_big.height : m_small.height;
    return {x, 0, static_cast<float>(shownWidthOf(index)), height};
}

int QNPetListView::indexAt(Vec2 point) const {
    for (int index = 0; index < cellCount(); ++index) {
        const Rect place = placeOfCell(index);
        if (point.x >= place.minX() && point.x <= place.maxX() && point.y >= 0 && point.y <= place.maxY()) {
            return cellAtIndex(index) ? index : kNoCell;
        }
    }
    return kNoCell;
}

void QNPetListView::didScroll() {
    const int count = cellCount();
    // Until the first load the cells are not there, and the start index must stay as it was given.
    if (count == 0 || !hasSizes() || !m_loaded) return TableView::didScroll();

    float x = -contentOffset().x;
    if (m_travel == Travel::Left) x += kTravelBias;
    if (m_travel == Travel::Right) x -= kTravelBias;
    const float s = m_small.width;
    m_firstIndex = std::clamp(static_cast<int>(x / s), 0, count - 1);
    setCurrentIndex(std::min(static_cast<int>(std::floor(std::max(0.0f, x / s) + 0.5f)), count - 1));
    m_fraction = std::max((x - m_firstIndex * s) / s, -1.0f);

    TableView::didScroll();
    for (int index = 0; index < count; ++index) {
        if (QNPetListViewCell* cell = cellAtIndex(index)) cell->setShowWidth(shownWidthOf(index));
    }
    if (m_fraction > kHandedOver) m_firstIndex = std::min(m_firstIndex + 1, count - 1);
}

void QNPetListView::comeToRest() {
    const int count = cellCount();
    if (count == 0 || !hasSizes()) return TableView::comeToRest();
    // At rest, nothing leans either way: the big cell is whole.
    m_travel = Travel::None;
    const float s = m_small.width;
    const float x = -contentOffset().x;
    const int passed = static_cast<int>(x / s);
    const float rest = (x - passed * s) / s;
    int stop = 0;
    if (passed >= count - 1 || rest < 0) {
        relocateContainer(true);
        stop = passed >= count - 1 ? count - 1 : 0;
    } else {
        stop = rest > 0.5f ? passed + 1 : passed;
        animateContentOffset({-stop * s, contentOffset().y});
    }
    if (m_delegate) m_delegate->onStopScroll(stop);
}

bool QNPetListView::onTouchBegan(const Touch& touch) {
    // Above the small cells, right of the big one, the touch belongs to whatever lies under the list.
    const Vec2 point = toLocal(touch.location);
    if (point.x > m_big.width && point.y > m_small.height) return false;
    if (!TableView::onTouchBegan(touch)) return false;
    m_lastTouch = point;
    return true;
}

void QNPetListView::onTouchMoved(const Touch& touch) {
    if (m_stopScroll) return;
    const Vec2 point = toLocal(touch.location);
    m_travel = point.x > m_lastTouch.x ? Travel::Right : Travel::Left;
    m_lastTouch = point;
    TableView::onTouchMoved(touch);
}

int QNPetListView::numberOfCellsInTableView(TableView&) {
    return m_dataSource && hasSizes() ? m_dataSource->numberOfCellsInTableView(*this) : 0;
}

TableCell* QNPetListView::tableCellAtIndex(TableView&, int index) {
    QNPetListViewCell* cell = m_dataSource ? m_dataSource->tableCellAtIndex(*this, index) : nullptr;
    if (!cell) return nullptr;
    cell->m_smallWidth = static_cast<int>(m_small.width);
    cell->m_bigWidth = static_cast<int>(m_big.width);
    cell->setShowWidth(cell->m_smallWidth);
    return cell;
}

void QNPetListView::tell(TableCell& cell, void (QNPetListDelegate::*event)(QNPetListView&, QNPetListViewCell&)) {
    if (auto* shown = dynamic_cast<QNPetListViewCell*>(&cell); shown && m_delegate) (m_delegate->*event)(*this, *shown);
}

void QNPetListView::tableCellTouched(TableView&, TableCell& cell) {
    tell(cell, &QNPetListDelegate::tableCellTouched);
}

void QNPetListView::tableCellHighlight(TableView&, TableCell& cell) {
    tell(cell, &QNPetListDelegate::tableCellHighlight);
}

void QNPetListView::tableCellUnhighlight(TableView&, TableCell& cell) {
    tell(cell, &QNPetListDelegate::tableCellUnhighlight);
}

void QNPetListView::tableCellWillRecycle(TableView&, TableCell& cell) {
    tell(cell, &QNPetListDelegate::tableCellWillRecycle);
}

void QNPetListView::scrollViewDidScroll(ScrollView&) {
    if (m_delegate) m_delegate->scrollViewDidScroll(*this);
}

}  // namespace qan
