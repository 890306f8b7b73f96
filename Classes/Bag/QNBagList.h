#pragma once

#include "UI/CellOffer.h"
#include "UI/QNLayer.h"
#include "UI/QNTable.h"

namespace qan {

/// Told of a tap on one of the items in the bag.
class QNBagListDelegate {
public:
    /// The item's place in the bag, and the middle of its cell in the window.
    virtual void bagItemClickNotify(int index, Vec2 cellCentre) = 0;

protected:
    ~QNBagListDelegate() = default;
};

/// The item bag's grid on its board: pages of the items, then the open cells that are empty, then the locked ones. A
/// tap on a locked cell offers the cells from the first locked one up to it, at the price that the cells bought so
/// far set, and buys them on the player's word.
class QNBagList : public QNLayer {
public:
    explicit QNBagList(QNBagListDelegate* delegate) : m_delegate(delegate) {}

    bool init() override;

    /// Builds the pages, as many as the cells fill.
    void setBagPages();
    /// Draws the pages again from the bag as it is now, with no item highlighted; the cells that a question offers stay
    /// marked.
    void refreshBag();
    /// Takes the highlight off the item tapped last.
    void disCurrentCell();
    int openedBagCount() const;
    /// The locked cells that the question on screen offers; 0 when there is none.
    int chosenCount() const { return m_offer.chosenCount(); }

    QNTable* grid() const { return m_grid; }

private:
    void tapItem(int index);
    void offerCellsUpTo(int index);
    void confirmOpenBag(int count);

    QNBagListDelegate* m_delegate;
    RefPtr<QNTable> m_grid;
    QNCellOffer m_offer;
};

}  // namespace qan
