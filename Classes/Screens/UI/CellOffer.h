#pragma once

#include <functional>

namespace qan {

class QNTable;

/// The locked cells of a bag that a question offers: from the first locked one up to the one tapped, lit on the grid
/// until the player answers, and bought on their word. The item bag and the fate bag offer their cells alike, and
/// differ only in where their price starts and in what they send.
class QNCellOffer {
public:
    /// Offers the cells from `open`, the first locked one, up to `index`, at the price of as many cells from the cell
    /// `pricedFrom` on; `buy` is told how many when the player says yes. Nothing happens for a cell that is open.
    void offerUpTo(QNTable& grid, int open, int index, int pricedFrom, std::function<void(int count)> buy);
    /// The cells that the question on screen offers; 0 when there is none.
    int chosenCount() const { return m_chosen; }

private:
    void end(QNTable& grid);

    int m_chosen = 0;
};

}  // namespace qan
