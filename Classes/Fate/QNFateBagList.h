#pragma once

#include <functional>

#include "PBForward.h"
#include "UI/Qan/QNBagGrid.h"

namespace qan {

class QNFateBagItem;

/// Told of a tap on a fate of the fate bag.
class QNFateBagListDelegate {
public:
    /// The fate's place in the bag, and the middle of its cell in the window.
    virtual void bagItemClickNotify(int index, Vec2 cellCentre) = 0;

protected:
    ~QNFateBagListDelegate() = default;
};

/// The fate bag's grid on its board: the fates, then the open cells that are empty, then the locked ones, 20 cells in
/// all. Each cell on offer costs the price of its place.
class QNFateBagList : public QNBagGrid {
public:
    static constexpr int kCells = 20;
    /// Marks a fate's cell as it is filled: the fate that grows, and its food.
    using Marking = std::function<void(QNFateBagItem& item, const protocol::PBFateData& fate)>;

    QNFateBagList(QNFateBagListDelegate* delegate, Marking mark) : m_delegate(delegate), m_mark(std::move(mark)) {}

    bool init() override;
    int openedBagCount() const override;

private:
    void itemTapped(int index, Vec2 cellCentre) override;
    int pricedFrom(int open) const override { return open; }
    void buyCells(int count) override;

    QNFateBagListDelegate* m_delegate;
    Marking m_mark;
};

}  // namespace qan
