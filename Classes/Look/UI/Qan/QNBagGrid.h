#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "UI/CellOffer.h"
#include "UI/QNLayer.h"
#include "UI/QNTable.h"
#include "UI/Qan/ThingDetail.h"
#include "Widgets/VQXItemDetail.h"
#include "core/Ref.h"

namespace qan {

class QNDetail;
class QNSceneLayer;

/// The grid of a bag on its board: pages of what it holds, then the open cells that are empty, then the locked ones.
/// A tap on a filled cell lights it and is passed on with the middle of the cell; a tap on a locked cell offers the
/// cells from the first locked one up to it, and buys them on the player's word. The item bag and the fate bag are
/// its faces, and differ in their cells, in where the price of a cell starts and in what they send.
class QNBagGrid : public QNLayer {
public:
    /// Draws the pages again from the bag as it is now, with no cell highlighted; the cells that a question offers
    /// stay marked.
    void refreshBag();
    /// Takes the highlight off the cell tapped last.
    void disCurrentCell();
    /// The cells open, filled or not.
    virtual int openedBagCount() const = 0;
    /// The locked cells that the question on screen offers; 0 when there is none.
    int chosenCount() const { return m_offer.chosenCount(); }

    QNTable* grid() const { return m_grid; }

protected:
    /// Puts the board, as wide as the window allows, and the grid of these cells on it: in its middle, or that far
    /// under its top. The grid gives the rows their size, their taps and their highlight.
    template <class Cell>
    bool placeGrid(QNRows<Cell> rows, std::optional<float> top = std::nullopt) {
        if (!addBoard()) return false;
        rows.cellSize = kCellSize;
        rows.places.onTapLocked = [this](int index) { offerCellsUpTo(index); };
        rows.onTap = [this, count = rows.count](int index) {
            if (index < count()) tapped(index);
        };
        rows.choice = QNChoice::One;
        rows.highlight = highlight;
        m_grid = addChild(create<QNTable>(gridSize(), rows));
        placeOnBoard(top);
        return true;
    }

    /// A tap on what the bag holds at that place, whose cell's middle lies there in the window.
    virtual void itemTapped(int index, Vec2 cellCentre) = 0;
    /// Where the price of the cells on offer starts, given the cells open.
    virtual int pricedFrom(int open) const = 0;
    /// Sends the purchase of that many cells; the model writes the new size, and the bag's screen draws the pages
    /// again when it hears of it.
    virtual void buyCells(int count) = 0;

private:
    static constexpr Size kCellSize{100, 100};
    static Node* highlight();

    bool addBoard();
    Size gridSize() const;
    void placeOnBoard(std::optional<float> top);
    void tapped(int index);
    void offerCellsUpTo(int index);

    RefPtr<QNTable> m_grid;
    QNCellOffer m_offer;
};

/// A thing of a bag linked to the chat: its kind as the chat knows it, its model and its own id.
struct QNChatLink {
    int kind = 0;
    int modelId = 0;
    int id = 0;
};

/// The detail that a bag's screen has open: one at a time, under the cell tapped, with the bag's actions, or with one
/// that sends the thing to the chat while the player has come from it to pick one. The cell's highlight goes when the
/// detail hides, unless another has taken its place.
class QNBagDetails : private VQXItemDetailListener {
public:
    /// Shows the detail in place of the one open, with its upper left corner at the cell's middle.
    void show(QNDetail* detail, QNBagGrid& grid, Vec2 cellCentre, std::vector<QNThingAction> actions, QNChatLink link,
              QNSceneLayer& screen);
    /// Null while none is open.
    template <class Detail>
    Detail* open() const {
        return dynamic_cast<Detail*>(openDetail());
    }
    void close();
    /// Closes the open detail unless what it describes is still in the bag.
    template <class Detail>
    void closeUnless(const std::function<bool(const Detail&)>& stillThere) {
        if (const Detail* detail = open<Detail>(); detail && !stillThere(*detail)) close();
    }

private:
    QNDetail* openDetail() const;
    void onDetailHideNotify() override;

    WeakPtr<QNDetail> m_detail;
    WeakPtr<QNBagGrid> m_grid;
};

}  // namespace qan
