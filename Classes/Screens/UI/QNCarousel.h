#pragma once

#include <concepts>
#include <functional>
#include <set>
#include <vector>

#include "UI/QNTable.h"
#include "widgets/TableView.h"

namespace qan {

/// A cell of a carousel. It is told how wide it is shown, between its small width and its big one, as the big cell at
/// the left edge hands over to the next.
class QNCarouselCell : public TableCell {
public:
    int smallWidth() const { return m_smallWidth; }
    int bigWidth() const { return m_bigWidth; }
    int showWidth() const { return m_showWidth; }
    virtual void setShowWidth(int width) { m_showWidth = width; }
    /// How far the cell has grown from small to big, from 0 to 1; 0 in a carousel whose cells do not grow.
    float growth() const;

private:
    friend class QNCarousel;
    int m_smallWidth = 0;
    int m_bigWidth = 0;
    int m_showWidth = 0;
};

/// A horizontal strip whose cell at the left edge is shown big and the others small; as the finger drags, the big cell
/// shrinks and the next one grows in proportion, so that one card slides and morphs into the next. A fling slows
/// quickly and snaps to a cell. A tap selects by the choice and is then reported. A face gives the cells: see
/// `QNCards` for cards made from functions.
///
/// With small width s and big width b, the big cell f lies at f × s, and the cell i after it at (i - 1) × s + b. The
/// cells before it follow the last, from (n - 1) × s + b on, so that the small cells show the whole list of n.
class QNCarousel : private TableDataSource, private TableDelegate, public TableView {
public:
    QNCarousel(Size viewSize, int firstIndex, QNChoice choice = QNChoice::None);

    /// Asks for every cell again, and goes back to the big cell, or to the last one if the list has become shorter.
    void reloadData() override;
    QNCarouselCell* carouselCellAt(int index) const { return TableView::cellAtIndex<QNCarouselCell>(index); }
    /// Makes a cell the big one at once.
    void setScrollToIndex(int index);
    /// Slides until the cell is the big one, and says so as a drag would.
    void slideToIndex(int index);
    int firstIndex() const { return m_firstIndex; }
    int currentIndex() const { return m_currentIndex; }
    void setFirstIndex(int index) { m_firstIndex = index; }
    /// Reports the index when it changes.
    void setCurrentIndex(int index);

    /// While set, a finger cannot drag the list, but taps still pick cells.
    bool getStopScroll() const { return m_stopScroll; }
    void setStopScroll(bool stop) { m_stopScroll = stop; }

    bool isSelected(int index) const { return m_selected.contains(index); }
    std::vector<int> selection() const { return {m_selected.begin(), m_selected.end()}; }
    /// Under `QNChoice::One` it replaces the selection, and otherwise adds to it.
    void select(int index);
    void deselect(int index);

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    // What a face gives.
    virtual Size smallCellSize() = 0;
    /// The size of the cell at the left edge; the small size unless overridden.
    virtual Size bigCellSize() { return smallCellSize(); }
    virtual int itemCount() = 0;
    /// Fills a cell from `dequeueCell()`, or a new one. Null leaves the place empty.
    virtual QNCarouselCell* cellForItem(int index) = 0;
    /// The selection of that cell has changed, or it is filled again.
    virtual void markSelected(QNCarouselCell& /*cell*/, bool /*selected*/) {}

    // What a face is told.
    /// After the tap has changed the selection.
    virtual void cellTouched(QNCarouselCell& /*cell*/) {}
    /// The cell nearest the left edge has changed.
    virtual void currentIndexChanged(int /*index*/) {}
    /// A drag or fling has ended, and the carousel snaps to this cell.
    virtual void stoppedAt(int /*index*/) {}
    virtual void cellHighlighted(QNCarouselCell& /*cell*/, bool /*highlighted*/) {}
    virtual void cellWillRecycle(QNCarouselCell& /*cell*/) {}
    virtual void scrolled() {}

    Arrangement measureCells() override;
    Rect placeOfCell(int index) const override;
    int indexAt(Vec2 point) const override;
    void didScroll() override;
    /// Snaps to the nearest cell and says which.
    void comeToRest() override;

private:
    enum class Travel { None = -1, Left = 0, Right = 1 };

    /// Where a cell lies with nothing in motion.
    float offsetOf(int index) const;
    /// How wide a cell is shown at the present fraction of the hand-over.
    int shownWidthOf(int index) const;
    void scrollToFirstIndex();
    bool hasSizes() const { return m_small.width > 0; }
    void markSelection(const std::set<int>& before);

    int numberOfCellsInTableView(TableView&) override;
    TableCell* tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableCell& cell) override;
    void tableCellHighlight(TableView& table, TableCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableCell& cell) override;
    void tableCellWillRecycle(TableView& table, TableCell& cell) override;
    void scrollViewDidScroll(ScrollView& view) override;

    Size m_small;
    Size m_big;
    int m_firstIndex;
    int m_currentIndex;
    /// How far, in small widths, the big cell has handed over to the next; below 0 past the left end.
    float m_fraction = 0;
    Travel m_travel = Travel::None;
    Vec2 m_lastTouch;
    bool m_stopScroll = false;
    bool m_loaded = false;
    QNChoice m_choice;
    std::set<int> m_selected;
};

/// What a `QNCards` shows: cards of any kind, each made once for a cell and filled again whenever the cell is reused.
template <std::derived_from<Node> Card = Node>
struct QNCardRows {
    Size smallSize{};
    /// Empty for the small size.
    Size bigSize{};
    int firstIndex = 0;
    std::function<int()> count{};
    /// Without it a card is `create<Card>()`.
    std::function<Card*()> make{};
    std::function<void(Card& card, int index)> fill{};
    /// As the cell grows and shrinks, with its shown width; null scales the card to the width of the big cell.
    std::function<void(Card& card, int width, float growth)> show{};
    /// A selected card is told so, and one filled again is told whether it is.
    std::function<void(Card& card, bool selected)> mark{};
    QNChoice choice = QNChoice::None;
    /// After the tap has changed the selection.
    std::function<void(int index)> onTap{};
    std::function<void(int index)> current{};
    std::function<void(int index)> stop{};
};

/// A carousel of cards made from functions, such as the forge's equipment cards.
///
///     m_cards = addChild(create<QNCards>(viewSize, QNCardRows<GearCard>{
///         .smallSize = {128, 221}, .bigSize = {400, 568},
///         .count = [this] { return m_gear.size(); },
///         .fill = [this](GearCard& card, int index) { card.show(m_gear[index]); },
///         .choice = QNChoice::One,
///     }));
class QNCards : public QNCarousel {
public:
    template <class Card>
    QNCards(Size viewSize, const QNCardRows<Card>& rows)
        : QNCarousel(viewSize, rows.firstIndex, rows.choice), m_rows(withoutCardType(rows)) {}

    /// Null for a card that is not in sight.
    template <class Card = Node>
    Card* cardAt(int index) const {
        return dynamic_cast<Card*>(findCard(index));
    }

protected:
    Size smallCellSize() override { return m_rows.smallSize; }
    Size bigCellSize() override { return m_rows.bigSize.width > 0 ? m_rows.bigSize : m_rows.smallSize; }
    int itemCount() override { return m_rows.count ? m_rows.count() : 0; }
    QNCarouselCell* cellForItem(int index) override;
    void markSelected(QNCarouselCell& cell, bool selected) override;
    void cellTouched(QNCarouselCell& cell) override;
    void currentIndexChanged(int index) override;
    void stoppedAt(int index) override;

private:
    class CardCell;

    template <class Card>
    static QNCardRows<> withoutCardType(const QNCardRows<Card>& rows) {
        QNCardRows<> plain{rows.smallSize, rows.bigSize, rows.firstIndex, rows.count, {}, {}, {}, {},
                           rows.choice,    rows.onTap,   rows.current,    rows.stop};
        plain.make = rows.make ? std::function<Node*()>(rows.make) : [] { return static_cast<Node*>(create<Card>()); };
        plain.fill = [fill = rows.fill](Node& card, int index) {
            if (auto* typed = dynamic_cast<Card*>(&card); typed && fill) fill(*typed, index);
        };
        if (rows.show) {
            plain.show = [show = rows.show](Node& card, int width, float growth) {
                if (auto* typed = dynamic_cast<Card*>(&card)) show(*typed, width, growth);
            };
        }
        if (rows.mark) {
            plain.mark = [mark = rows.mark](Node& card, bool selected) {
                if (auto* typed = dynamic_cast<Card*>(&card)) mark(*typed, selected);
            };
        }
        return plain;
    }

    Node* findCard(int index) const;

    QNCardRows<> m_rows;
};

}  // namespace qan
