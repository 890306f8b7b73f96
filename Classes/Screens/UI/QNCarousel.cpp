#include "UI/QNCarousel.h"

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

}  // namespace

float QNCarouselCell::growth() const {
    const float small = static_cast<float>(m_smallWidth);
    const float big = static_cast<float>(m_bigWidth);
    return big > small ? std::clamp((static_cast<float>(m_showWidth) - small) / (big - small), 0.0f, 1.0f) : 0.0f;
}

QNCarousel::QNCarousel(Size viewSize, int firstIndex, QNChoice choice)
    : TableView(this, viewSize),
      m_firstIndex(std::max(firstIndex, 0)),
      m_currentIndex(m_firstIndex),
      m_choice(choice) {}

bool QNCarousel::init() {
    TableView::setDelegate(this);
    setDirection(ScrollDirection::Horizontal);
    setFling(kFlingKeptPerFrame, kFlingLastStep);
    return TableView::init();
}

void QNCarousel::reloadData() {
    m_loaded = true;
    TableView::reloadData();
    std::erase_if(m_selected, [count = cellCount()](int index) { return index >= count; });
    scrollToFirstIndex();
}

void QNCarousel::setScrollToIndex(int index) {
    m_firstIndex = std::max(index, 0);
    scrollToFirstIndex();
}

void QNCarousel::slideToIndex(int index) {
    if (!hasSizes() || cellCount() == 0) return;
    const int stop = std::clamp(index, 0, cellCount() - 1);
    // As after a drag, the slide ends with nothing leaning either way.
    m_travel = Travel::None;
    animateContentOffset({-stop * m_small.width, contentOffset().y});
    stoppedAt(stop);
}

void QNCarousel::scrollToFirstIndex() {
    // A shorter list than before ends sooner.
    m_firstIndex = std::clamp(m_firstIndex, 0, std::max(cellCount() - 1, 0));
    setCurrentIndex(m_firstIndex);
    setContentOffset({-offsetOf(m_firstIndex), contentOffset().y});
}

void QNCarousel::setCurrentIndex(int index) {
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    currentIndexChanged(index);
}

void QNCarousel::select(int index) {
    if (index < 0 || index >= cellCount()) return;
    const std::set<int> before = m_selected;
    if (m_choice == QNChoice::One) m_selected.clear();
    m_selected.insert(index);
    markSelection(before);
}

void QNCarousel::deselect(int index) {
    const std::set<int> before = m_selected;
    if (m_selected.erase(index)) markSelection(before);
}

void QNCarousel::markSelection(const std::set<int>& before) {
    std::vector<int> changed;
    std::set_symmetric_difference(before.begin(), before.end(), m_selected.begin(), m_selected.end(),
                                  std::back_inserter(changed));
    for (int index : changed) {
        if (QNCarouselCell* cell = carouselCellAt(index)) markSelected(*cell, isSelected(index));
    }
}

float QNCarousel::offsetOf(int index) const {
    return index <= m_firstIndex ? index * m_small.width : (index - 1) * m_small.width + m_big.width;
}

TableView::Arrangement QNCarousel::measureCells() {
    m_small = smallCellSize();
    m_big = bigCellSize();
    const int count = hasSizes() ? itemCount() : 0;
    std::vector<Rect> places;
    for (int index = 0; index < count; ++index) {
        const Size cell = index == m_firstIndex ? m_big : m_small;
        places.emplace_back(offsetOf(index), 0, cell.width, cell.height);
    }
    // So that the last cell can reach the left edge.
    const Size content = count > 0 ? Size((count - 1) * m_small.width + size().width, size().height) : Size();
    return {std::move(places), content};
}

int QNCarousel::shownWidthOf(int index) const {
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

Rect QNCarousel::placeOfCell(int index) const {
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

int QNCarousel::indexAt(Vec2 point) const {
    for (int index = 0; index < cellCount(); ++index) {
        const Rect place = placeOfCell(index);
        if (point.x >= place.minX() && point.x <= place.maxX() && point.y >= 0 && point.y <= place.maxY()) {
            return TableView::cellAtIndex(index) ? index : kNoCell;
        }
    }
    return kNoCell;
}

void QNCarousel::didScroll() {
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
        if (QNCarouselCell* cell = carouselCellAt(index)) cell->setShowWidth(shownWidthOf(index));
    }
    if (m_fraction > kHandedOver) m_firstIndex = std::min(m_firstIndex + 1, count - 1);
}

void QNCarousel::comeToRest() {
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
    stoppedAt(stop);
}

bool QNCarousel::onTouchBegan(const Touch& touch) {
    // Above the small cells, right of the big one, the touch belongs to whatever lies under the list.
    const Vec2 point = toLocal(touch.location);
    if (point.x > m_big.width && point.y > m_small.height) return false;
    if (!TableView::onTouchBegan(touch)) return false;
    m_lastTouch = point;
    return true;
}

void QNCarousel::onTouchMoved(const Touch& touch) {
    if (m_stopScroll) return;
    const Vec2 point = toLocal(touch.location);
    m_travel = point.x > m_lastTouch.x ? Travel::Right : Travel::Left;
    m_lastTouch = point;
    TableView::onTouchMoved(touch);
}

int QNCarousel::numberOfCellsInTableView(TableView&) {
    return hasSizes() ? itemCount() : 0;
}

TableCell* QNCarousel::tableCellAtIndex(TableView&, int index) {
    QNCarouselCell* cell = cellForItem(index);
    if (!cell) return nullptr;
    cell->m_smallWidth = static_cast<int>(m_small.width);
    cell->m_bigWidth = static_cast<int>(m_big.width);
    cell->setShowWidth(cell->m_smallWidth);
    markSelected(*cell, isSelected(index));
    return cell;
}

void QNCarousel::tableCellTouched(TableView&, TableCell& cell) {
    auto* touched = dynamic_cast<QNCarouselCell*>(&cell);
    if (!touched) return;
    const int index = cell.index();
    if (m_choice == QNChoice::Many && isSelected(index)) {
        deselect(index);
    } else if (m_choice != QNChoice::None) {
        select(index);
    }
    cellTouched(*touched);
}

void QNCarousel::tableCellHighlight(TableView&, TableCell& cell) {
    if (auto* shown = dynamic_cast<QNCarouselCell*>(&cell)) cellHighlighted(*shown, true);
}

void QNCarousel::tableCellUnhighlight(TableView&, TableCell& cell) {
    if (auto* shown = dynamic_cast<QNCarouselCell*>(&cell)) cellHighlighted(*shown, false);
}

void QNCarousel::tableCellWillRecycle(TableView&, TableCell& cell) {
    if (auto* shown = dynamic_cast<QNCarouselCell*>(&cell)) cellWillRecycle(*shown);
}

void QNCarousel::scrollViewDidScroll(ScrollView&) {
    scrolled();
}

/// Holds one card, made the first time that the cell needs it and filled again whenever it is reused.
class QNCards::CardCell : public QNCarouselCell {
public:
    explicit CardCell(const QNCardRows<>& rows) : m_rows(rows) {}

    Node* card() const { return m_card; }
    void fill(int index) {
        if (!m_card) m_card = addChild(m_rows.make());
        if (m_card && m_rows.fill) m_rows.fill(*m_card, index);
    }
    void setShowWidth(int width) override {
        QNCarouselCell::setShowWidth(width);
        if (!m_card) return;
        if (m_rows.show) return m_rows.show(*m_card, width, growth());
        if (bigWidth() > 0) m_card->setScale(static_cast<float>(width) / static_cast<float>(bigWidth()));
    }

private:
    const QNCardRows<>& m_rows;
    RefPtr<Node> m_card;
};

QNCarouselCell* QNCards::cellForItem(int index) {
    auto* cell = reuseOrCreateCell<CardCell>(m_rows);
    cell->fill(index);
    return cell;
}

Node* QNCards::findCard(int index) const {
    const auto* cell = TableView::cellAtIndex<CardCell>(index);
    return cell ? cell->card() : nullptr;
}

void QNCards::markSelected(QNCarouselCell& cell, bool selected) {
    auto& card = static_cast<CardCell&>(cell);
    if (card.card() && m_rows.mark) m_rows.mark(*card.card(), selected);
}

void QNCards::cellTouched(QNCarouselCell& cell) {
    if (m_rows.onTap) m_rows.onTap(cell.index());
}

void QNCards::currentIndexChanged(int index) {
    if (m_rows.current) m_rows.current(index);
}

void QNCards::stoppedAt(int index) {
    if (m_rows.stop) m_rows.stop(index);
}

}  // namespace qan
