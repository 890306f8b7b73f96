#include "Fate/QNFateBagItem.h"

#include "scene/Sprite.h"

namespace qan {
namespace {

/// The icon stands inside the cell's frame.
constexpr Size kIconSize{76, 76};
constexpr int kMarkZ = 2;
/// The mark sits in the upper right corner, a little inside the frame.
constexpr Vec2 kMarkInset{22, 22};

}  // namespace

QNFateBagItem::QNFateBagItem() {
    setBorder(create<Sprite>("fatebag_cell.png"), kIconSize);
}

void QNFateBagItem::setFate(const protocol::PBFateData& fate) {
    setFateData(&fate);
    setShowName(false);
}

void QNFateBagItem::setFood(bool food) {
    if (food && !isFood()) {
        if (auto* mark = addChild(create<Sprite>("fatebag_food_mark.png"), kMarkZ)) {
            mark->setPosition({size().width - kMarkInset.x, size().height - kMarkInset.y});
            mark->setTag(kSelectionTag);
        }
    }
    setSelected(food);
}

}  // namespace qan
