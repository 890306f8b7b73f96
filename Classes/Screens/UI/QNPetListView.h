#pragma once

#include "UI/QNPetListCells.h"
#include "widgets/TableView.h"

namespace qan {

class QNPetListView;

/// A cell of the carousel. It is told how wide it is shown, between its small width and its big one, as the big cell at
/// the left edge hands over to the next. It may hold a small half and a card, which it scales to that width, showing
/// the card once the cell has grown a fifth of the way; either may be missing.
class QNPetListViewCell : public TableCell {
public:
    int smallWidth() const { return m_smallWidth; }
    int bigWidth() const { return m_bigWidth; }
    int showWidth() const { return m_showWidth; }
    virtual void setShowWidth(int width);

    QNPetListViewCellPart* part() const { return m_part.get(); }
    QNPetListViewCellCard* card() const { return m_card.get(); }

    // Told to both halves.
    void setPetData(const protocol::PetData& pet);
    void showHero(const protocol::MsgPlayerLoginResponse& hero);
    void setCellType(QNPetListCellType type);
    void setSelect(bool selected);
    void setEnable(bool enabled);

protected:
    /// Adds the halves; the card is hidden unless it is to show at once.
    void setParts(QNPetListViewCellPart* part, QNPetListViewCellCard* card, bool cardShown);

private:
    friend class QNPetListView;
    template <class Call>
    void forBoth(Call call);

    RefPtr<QNPetListViewCellPart> m_part;
    RefPtr<QNPetListViewCellCard> m_card;
    int m_smallWidth = 0;
    int m_bigWidth = 0;
    int m_showWidth = 0;
};

class QNPetListDataSource {
public:
    virtual ~QNPetListDataSource() = default;
    /// The size of the cell at the left edge; the small size unless overridden.
    virtual Size bigCellSizeForTable(QNPetListView& view) { return cellSizeForTable(view); }
    virtual Size cellSizeForTable(QNPetListView& /*view*/) { return {}; }
    /// Fills a cell from `view.dequeueCell()`, or a new one. Null leaves the place empty.
    virtual QNPetListViewCell* tableCellAtIndex(QNPetListView& view, int index) = 0;
    virtual int numberOfCellsInTableView(QNPetListView& view) = 0;
};

class QNPetListDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(QNPetListView& view, QNPetListViewCell& cell) = 0;
    /// The cell nearest the left edge has changed.
    virtual void onCurrentIndexChanged(int /*index*/) {}
    /// A drag or fling has ended, and the carousel snaps to this cell.
    virtual void onStopScroll(int /*index*/) {}
    virtual void tableCellHighlight(QNPetListView& /*view*/, QNPetListViewCell& /*cell*/) {}
    virtual void tableCellUnhighlight(QNPetListView& /*view*/, QNPetListViewCell& /*cell*/) {}
    virtual void tableCellWillRecycle(QNPetListView& /*view*/, QNPetListViewCell& /*cell*/) {}
};

/// The horizontal carousel of pet cards. The cell at the left edge is shown big and the others small; as the finger
/// drags, the big cell shrinks and the next one grows in proportion, so that one card slides and morphs into the next.
/// A fling slows quickly and snaps to a cell. The data source and the delegate are not owned.
///
///     m_list = addChild(create<QNPetListView>(this, viewSize, startIndex));
///     m_list->setDelegate(this);
///
/// With small width s and big width b, the big cell f lies at f × s, and the cell i after it at (i - 1) × s + b. The
/// cells before it follow the last, from (n - 1) × s + b on, so that the small cells show the whole list of n.
class QNPetListView : private TableDataSource, private TableDelegate, public TableView {
public:
    QNPetListView(QNPetListDataSource* dataSource, Size viewSize, int firstIndex);

    void setDelegate(QNPetListDelegate* delegate) { m_delegate = delegate; }

    /// Asks for every cell again, and goes back to the big cell, or to the last one if the list has become shorter.
    void reloadData() override;
    QNPetListViewCell* cellAtIndex(int index) const { return TableView::cellAtIndex<QNPetListViewCell>(index); }
    /// Makes a cell the big one at once.
    void setScrollToIndex(int index);
    /// Slides until the cell is the big one, and says so as a drag would.
    void slideToIndex(int index);
    int firstIndex() const { return m_firstIndex; }
    int currentIndex() const { return m_currentIndex; }
    void setFirstIndex(int index) { m_firstIndex = index; }
    /// Tells the delegate when the index changes.
    void setCurrentIndex(int index);

    /// While set, a finger cannot drag the list, but taps still pick cells.
    bool getStopScroll() const { return m_stopScroll; }
    void setStopScroll(bool stop) { m_stopScroll = stop; }

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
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

    void tell(TableCell& cell, void (QNPetListDelegate::*event)(QNPetListView&, QNPetListViewCell&));

    int numberOfCellsInTableView(TableView&) override;
    TableCell* tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableCell& cell) override;
    void tableCellHighlight(TableView& table, TableCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableCell& cell) override;
    void tableCellWillRecycle(TableView& table, TableCell& cell) override;
    void scrollViewDidScroll(ScrollView& view) override;

    QNPetListDataSource* m_dataSource;
    QNPetListDelegate* m_delegate = nullptr;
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
};

}  // namespace qan
