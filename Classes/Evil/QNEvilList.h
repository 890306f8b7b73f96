#pragma once

#include "Evil/QNEvilBoard.h"

namespace qan {

class QNTable;

/// The list of bosses, on the raid's board: a row for each boss of the model's list. A living boss opens its board,
/// while the list's countdowns stand still; a fallen one gives its share of the kill. A boss found or shared while a
/// boss's board is open has the list asked for again as that board closes.
class QNEvilList : public QNEvilBoardPopup {
public:
    bool init() override;
    void onEnter() override;

private:
    void refreshEvil();
    void openBoss(int id);
    void detailCloseCallback(bool changed);
    void requestDefeatPrize(int id);

    RefPtr<QNTable> m_table;
    bool m_refreshPending = false;
    bool m_detailOpen = false;
};

}  // namespace qan
