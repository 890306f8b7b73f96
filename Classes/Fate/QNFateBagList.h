#pragma once

#include "PBForward.h"
#include "UI/CellOffer.h"
#include "UI/QNLayer.h"
#include "UI/QNTable.h"

namespace qan {

class QNFateBagItem;

/// Told of a tap on a fate of the fate bag, and asked how each fate is marked.
class QNFateBagListDelegate {
public:
    /// The fate's place in the bag, and the middle of its cell in the window.
    virtual void bagItemClickNotify(int index, Vec2 cellCentre) = 0;
    /// Lights the fate that grows and marks its food, whenever a cell is filled.
    virtual void markItem(QNFateBagItem& item, const protocol::PBFateData& fate) = 0;

protected:
    ~QNFateBagListDelegate() = default;
};

/// The fate bag's grid on its board: the fates, then the open cells that are empty, then the locked ones, 20 cells in
/// all. A tap on a locked cell offers the cells from the first locked one up to it, each at the price of its place, and
/// buys them on the player's word.
class QNFateBagList : public QNLayer {
public:
    static constexpr int kCells = 20;

    explicit QNFateBagList(QNFateBagListDelegate* delegate) : m_delegate(delegate) {}

    bool init() override;

    /// Draws the pages again from the bag as it is now, with no cell highlighted.
    void refreshBag();
    /// Takes the highlight off the fate tapped last.
    void disCurrentCell();
    int openedBagCount() const;
    /// The locked cells that the question on screen offers; 0 when there is none.
    int chosenCount() const { return m_offer.chosenCount(); }

    QNTable* grid() const { return m_grid; }

private:
    void onTabelCellClick(int index);
    void offerCellsUpTo(int index);
    void confirmOpenBag(int count);

    QNFateBagListDelegate* m_delegate;
    RefPtr<QNTable> m_grid;
    QNCellOffer m_offer;
};

}  // namespace qan
