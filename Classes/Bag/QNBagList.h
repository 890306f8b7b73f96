#pragma once

#include "UI/Qan/QNBagGrid.h"

namespace qan {

/// Told of a tap on one of the items in the bag.
class QNBagListDelegate {
public:
    /// The item's place in the bag, and the middle of its cell in the window.
    virtual void bagItemClickNotify(int index, Vec2 cellCentre) = 0;

protected:
    ~QNBagListDelegate() = default;
};

/// The item bag's grid on its board: pages of the items, then the open cells that are empty, then the locked ones. The
/// cells on offer cost what the cells bought so far set.
class QNBagList : public QNBagGrid {
public:
    explicit QNBagList(QNBagListDelegate* delegate) : m_delegate(delegate) {}

    bool init() override;
    int openedBagCount() const override;

private:
    void itemTapped(int index, Vec2 cellCentre) override;
    int pricedFrom(int open) const override;
    void buyCells(int count) override;

    QNBagListDelegate* m_delegate;
};

}  // namespace qan
