#pragma once

#include "UI/QNCarousel.h"
#include "UI/QNPetListCells.h"

namespace qan {

class QNPetListView;

/// A cell of the pet carousel. It may hold a small half and a card, which it scales to its shown width, showing the
/// card once the cell has grown a fifth of the way; either may be missing.
class QNPetListViewCell : public QNCarouselCell {
public:
    void setShowWidth(int width) override;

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
    template <class Call>
    void forBoth(Call call);

    RefPtr<QNPetListViewCellPart> m_part;
    RefPtr<QNPetListViewCellCard> m_card;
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

/// The carousel of pet cards: the carousel's face that asks a data source for its cells and tells a delegate. The data
/// source and the delegate are not owned.
///
///     m_list = addChild(create<QNPetListView>(this, viewSize, startIndex));
///     m_list->setDelegate(this);
class QNPetListView : public QNCarousel {
public:
    QNPetListView(QNPetListDataSource* dataSource, Size viewSize, int firstIndex)
        : QNCarousel(viewSize, firstIndex), m_dataSource(dataSource) {}

    void setDelegate(QNPetListDelegate* delegate) { m_delegate = delegate; }
    QNPetListViewCell* cellAtIndex(int index) const { return TableView::cellAtIndex<QNPetListViewCell>(index); }

protected:
    Size smallCellSize() override { return m_dataSource ? m_dataSource->cellSizeForTable(*this) : Size(); }
    Size bigCellSize() override { return m_dataSource ? m_dataSource->bigCellSizeForTable(*this) : Size(); }
    int itemCount() override { return m_dataSource ? m_dataSource->numberOfCellsInTableView(*this) : 0; }
    QNCarouselCell* cellForItem(int index) override {
        return m_dataSource ? m_dataSource->tableCellAtIndex(*this, index) : nullptr;
    }
    void cellTouched(QNCarouselCell& cell) override { tell(cell, &QNPetListDelegate::tableCellTouched); }
    void currentIndexChanged(int index) override {
        if (m_delegate) m_delegate->onCurrentIndexChanged(index);
    }
    void stoppedAt(int index) override {
        if (m_delegate) m_delegate->onStopScroll(index);
    }
    void cellHighlighted(QNCarouselCell& cell, bool highlighted) override {
        tell(cell, highlighted ? &QNPetListDelegate::tableCellHighlight : &QNPetListDelegate::tableCellUnhighlight);
    }
    void cellWillRecycle(QNCarouselCell& cell) override { tell(cell, &QNPetListDelegate::tableCellWillRecycle); }
    void scrolled() override {
        if (m_delegate) m_delegate->scrollViewDidScroll(*this);
    }

private:
    void tell(QNCarouselCell& cell, void (QNPetListDelegate::*event)(QNPetListView&, QNPetListViewCell&)) {
        if (auto* shown = dynamic_cast<QNPetListViewCell*>(&cell); shown && m_delegate) {
            (m_delegate->*event)(*this, *shown);
        }
    }

    QNPetListDataSource* m_dataSource;
    QNPetListDelegate* m_delegate = nullptr;
};

}  // namespace qan
