/*
 * Fills a slot from an item, a bare model or an icon. For an item it keeps its own copy, hands a
 * `Thing` made from that copy to the base slot, and then decides on the craft mark. The count is
 * settled in `showThing`, from the model of the thing shown.
 */
#include "UI/Qan/QNBagItem.h"

#include "Data/QNDataHelper.h"
#include "ModelItem.pb.h"
#include "PBItem.pb.h"
#include "Resources/Icons.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kSide = 90;
constexpr int kCraftMarkZ = 2;

}  // namespace

QNBagItem::QNBagItem(const protocol::ItemData* item) : QNThingSlot(Unframed{}) {
    setAnchor({0, 0});
    setSize({kSide, kSide});
    setPosition({6, 6});
    setItemData(item);
}

void QNBagItem::setItemData(const protocol::ItemData* item) {
    m_itemData = item ? std::make_shared<protocol::ItemData>(*item) : nullptr;
    // The last item's mark goes first, so that it does not stay on the next one.
    removeChild(std::exchange(m_craftMark, nullptr));
    setThing(m_itemData ? Thing::ofItem(*m_itemData) : Thing{});

    const model::ModelItem* model = m_itemData ? QNDataHelper::getItemModel(m_itemData->modelid()) : nullptr;
    if (model && model->type() == model::ITEM_TYPE_EQUIPMENT && m_itemData->cansynthetic()) {
        m_craftMark = addChild(create<Sprite>("ui_confirm1.png"), kCraftMarkZ);
        if (!m_craftMark) return;
        // The mark's top left corner hangs at (0, 90), the slot's own top left corner, whatever
        // the size of its art.
        m_craftMark->setAnchor({0, 1});
        m_craftMark->setPosition({0, kSide});
    }
}

void QNBagItem::showThing() {
    QNThingSlot::showThing();
    const model::ModelItem* model = QNDataHelper::getItemModel(thing().id);
    // A stack limit of 99 leaves the label as the base class set it; a limit of 1 hides it.
    if (countLabel() && (!model || model->stack() <= 1)) countLabel()->setVisible(false);
}

void QNBagItem::setItemIcon(int iconId) {
    setItemImage(create<Sprite>(getItemFilename(iconId)));
}

void QNBagItem::setItemModelId(int modelId) {
    if (QNDataHelper::getItemModel(modelId)) setThing(Thing::ofItemModel(modelId, 0));
}

}  // namespace qan
