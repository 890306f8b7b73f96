/*
 * Writes an item, or a model alone, into the panel of `QNDetail`. Both setters settle `m_itemData`
 * first and then call `describe`, which rebuilds the lines between `beginPanel` and `endPanel`.
 * The model supplies the name, quality and description, and the item the levels and the price.
 */
#include "UI/Qan/QNBagItemDetail.h"

#include "Data/QNDataHelper.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "ModelItem.pb.h"
#include "PBItem.pb.h"
#include "Resources/Quality.h"

namespace qan {

QNBagItemDetail::QNBagItemDetail(const protocol::ItemData* item, bool fromModel) {
    setItemData(item, fromModel);
}

void QNBagItemDetail::setItemData(const protocol::ItemData* item, bool fromModel) {
    if (!item) return;
    m_itemData = std::make_shared<protocol::ItemData>(*item);
    describe(m_itemData->modelid(), fromModel);
}

void QNBagItemDetail::setItemModelID(int modelId) {
    m_itemData = nullptr;
    describe(modelId, true);
}

// With `fromModel` false, `m_itemData` must be set, since its attributes and price are read
// unchecked. An unknown model still gets a board, with no lines on it.
void QNBagItemDetail::describe(int modelId, bool fromModel) {
    beginPanel();
    if (const model::ModelItem* model = QNDataHelper::getItemModel(modelId)) {
        addHeading(model->name(), getPetQualityColor(model->quality()));
        if (model->type() == model::ITEM_TYPE_EQUIPMENT) {
            describeEquipment(fromModel ? model->attrs() : m_itemData->attrs());
        }
        addGap(10);
        addLine(model->desc(), kWhite);
        if (!fromModel) addPair(text("Item.SellPrice"), withUnit(m_itemData->price(), text("Common.Coin")), kYellow);
    }
    endPanel();
}

void QNBagItemDetail::describeEquipment(const MessageList<protocol::PBAttribute>& attributes) {
    const std::string level = text("Common.Level");
    // An item described with `fromModel` keeps its level lines; they are left out when
    // `setItemModelID` has cleared the item.
    if (m_itemData) addPair(text("Item.EquipLevel"), withUnit(m_itemData->level(), level), kWhite);
    addAttributes(attributes);
    if (m_itemData) addPair(text("Item.LevelRequire"), withUnit(m_itemData->reqlevel(), level), kWhite);
}

void QNBagItemDetail::hide() {
    // This comes before `QNDetail::hide`, which closes the pop-up.
    VQXItemDetail::hide();
    QNDetail::hide();
}

}  // namespace qan
