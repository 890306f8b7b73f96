#pragma once

#include <map>
#include <vector>

#include "widgets/ScrollView.h"

namespace qan {

class TableView;

inline constexpr int kNoCell = -1;

/// One row or column of a table. Its lower left corner is put at that of its place.
class TableCell : public Node {
public:
    /// `kNoCell` while the cell is not shown.
    int index() const { return m_index; }

private:
    friend class TableView;
    int m_index = kNoCell;
};

class TableDataSource {
public:
    virtual ~TableDataSource() = default;
    virtual int numberOfCellsInTableView(TableView& table) = 0;
    /// Fills a cell from `table.dequeueCell()`, or a new one. Null leaves the place empty.
    virtual TableCell* tableCellAtIndex(TableView& table, int index) = 0;
    /// Override one of these two: the size of every cell, or that of each.
    virtual Size cellSizeForTable(TableView& /*table*/) { return {}; }
    virtual Size tableCellSizeForIndex(TableView& table, int /*index*/) { return cellSizeForTable(table); }
};

class TableDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView& /*table*/, TableCell& /*cell*/) {}
    virtual void tableCellHighlight(TableView& /*table*/, TableCell& /*cell*/) {}
    virtual void tableCellUnhighlight(TableView& /*table*/, TableCell& /*cell*/) {}
    virtual void tableCellWillRecycle(TableView& /*table*/, TableCell& /*cell*/) {}
};

enum class FillOrder { TopDown, BottomUp };

/// A scrolling list that holds only the cells in sight and reuses the others. It asks for its first cells when it
/// enters the stage or is reloaded. The data source and the delegate are not owned.
///
///     m_table = area->addChild(create<TableView>(this, area->size()));
///     m_table->setDelegate(this);
///
///     TableCell* Mailbox::tableCellAtIndex(TableView& table, int index) {
///         auto* cell = table.reuseOrCreateCell<MailCell>();
///         cell->show(m_mails[index]);
///         return cell;
///     }
///
/// Another arrangement, such as a grid, overrides `measureCells` and nothing else.
class TableView : public ScrollView {
public:
    /// Vertical and top-down at first.
    TableView(TableDataSource* dataSource, Size viewSize);

    TableDelegate* delegate() const { return m_delegate; }
    void setDelegate(TableDelegate* delegate);
    /// These two go back to the first cell.
    void setDirection(ScrollDirection direction) override;
    void setVerticalFillOrder(FillOrder order);
    void setSize(Size viewSize) override;

    /// Asks for everything again, and stays as far from the first cell as it was, where the new length allows.
    virtual void reloadData();
    /// Asks again for one cell, if it is in sight.
    void updateCellAtIndex(int index);
    /// For an item that the data already has: the cells from there on move along.
    void insertCellAtIndex(int index);
    /// The cell goes and those after it close up. The data may lose the item just before, or just after if
    /// `reloadData` follows.
    virtual void removeCellAtIndex(int index);

    /// The number of cells when the data was last measured.
    int cellCount() const { return static_cast<int>(m_places.size()); }
    /// Null for a cell that is not in sight.
    template <class T = TableCell>
    T* cellAtIndex(int index) const {
        const auto found = m_shown.find(index);
        return found == m_shown.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    /// Scrolls as little as is needed to show the whole of a cell.
    void scrollToCell(int index);
    /// Keeps every cell on stage, in sight or not: for a few large cells that others look into, such as pages.
    void setKeepsEveryCell(bool keeps) { m_keepsEveryCell = keeps; }

    /// A cell that has left sight, or null. A table that shows cells of another's in its own may hand those out.
    virtual TableCell* dequeueCell();
    /// For a table whose cells are all of one class.
    template <class T, class... Args>
    T* reuseOrCreateCell(Args&&... args) {
        T* cell = dynamic_cast<T*>(dequeueCell());
        return cell ? cell : create<T>(std::forward<Args>(args)...);
    }

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The place of each cell in the container, and the size of the whole.
    struct Arrangement {
        std::vector<Rect> places;
        Size contentSize;
    };

    virtual Arrangement measureCells();
    /// For a table that shows a cell in a place of its own choosing.
    static void setIndexOf(TableCell& cell, int index) { cell.m_index = index; }
    /// Where a cell is now; the measured place, unless places move with the offset.
    virtual Rect placeOfCell(int index) const { return m_places[index]; }
    /// Shows the cells whose places touch the view, and recycles the others.
    void didScroll() override;

    /// The cell under a point of the container, or `kNoCell`.
    virtual int indexAt(Vec2 point) const;

private:
    bool startsAtTop() const;
    void measure();
    void rewind();
    void remeasureInPlace();
    void refreshCells();
    void showCell(int index);
    void recycleCell(int index);
    void recycleAllCells();
    void shiftCells(int firstIndex, int by);
    RefPtr<TableCell> releaseTouchedCell();

    TableDataSource* m_dataSource;
    TableDelegate* m_delegate = nullptr;
    FillOrder m_fillOrder = FillOrder::TopDown;
    bool m_loaded = false;
    bool m_keepsEveryCell = false;
    std::vector<Rect> m_places;
    std::map<int, RefPtr<TableCell>> m_shown;
    std::vector<RefPtr<TableCell>> m_spare;
    /// The most cells that have been in sight at once, and so the most spares worth keeping.
    std::ptrdiff_t m_mostShown = 0;
    RefPtr<TableCell> m_touchedCell;
};

}  // namespace qan
