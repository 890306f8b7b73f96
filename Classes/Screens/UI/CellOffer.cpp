#include "UI/CellOffer.h"

#include <vector>

#include "Data/BagCells.h"
#include "UI/Dialogs.h"
#include "UI/QNTable.h"

namespace qan {

void QNCellOffer::offerUpTo(QNTable& grid, int open, int index, int pricedFrom, std::function<void(int count)> buy) {
    m_chosen = index - open + 1;
    if (m_chosen <= 0) return void(m_chosen = 0);
    // The chosen cells that lie on a page out of sight are lit when that page is seen.
    std::vector<int> chosen;
    for (int cell = open; cell <= index; ++cell) chosen.push_back(cell);
    grid.setSelection(chosen);

    RefPtr<QNTable> table(&grid);
    showConfirmDialog(
        cellPriceQuestion(priceOfCells(pricedFrom, m_chosen), m_chosen),
        [this, table, buy = std::move(buy)] {
            const int count = m_chosen;
            end(*table);
            buy(count);
        },
        [this, table] { end(*table); });
}

void QNCellOffer::end(QNTable& grid) {
    m_chosen = 0;
    grid.clearSelection();
}

}  // namespace qan
