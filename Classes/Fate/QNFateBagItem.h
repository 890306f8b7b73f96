#pragma once

#include "UI/Qan/QNFateNode.h"

namespace qan {

/// A fate in a cell of the fate bag: its icon on the cell's frame, without its name. The fate that is to grow is lit
/// (`setUpgrade`), and those chosen for it to devour carry a mark.
class QNFateBagItem : public QNFateNode {
public:
    QNFateBagItem();

    void setFate(const protocol::PBFateData& fate);
    /// Marks the fate as chosen to be devoured, or takes the mark away.
    void setFood(bool food);
    bool isFood() const { return isSelected(); }
};

}  // namespace qan
