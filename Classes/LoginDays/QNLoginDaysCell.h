#pragma once

#include "widgets/TableView.h"

namespace qan {

class QNLoginDaysItemCCB;

/// One day in the strip: its card, and a frame around it while it is selected.
class QNLoginDaysCell : public TableCell {
public:
    static constexpr Size kSize{160, 264};

    bool init() override;

    /// Days count from 0; `state` is a `QNLoginDayState`.
    void show(int day, int state);
    void setSelected(bool selected);

private:
    RefPtr<QNLoginDaysItemCCB> m_item;
    RefPtr<Node> m_outline;
};

}  // namespace qan
