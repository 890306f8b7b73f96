/*
 * Shows the bag's grid and turns a tapped item into a detail whose buttons combine, use or sell
 * it. The buttons carry only the item's id, and their handlers close the detail and look the item
 * up again, since the bag may have changed while it was open. A change of the bag slice refreshes
 * the grid and drops a detail whose item has gone.
 */
#include "Bag/QNBagScene.h"

#include "Bag/BagScreens.h"
#include "Data/QNDataHelper.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "PBItem.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr float kListBottom = 50;

// Shared by itemActions and itemUseCallback, so that the Use button is offered on the same terms
// on which it later acts.
bool opensCrafting(const model::ModelItem& model) {
    return model.type() == model::ITEM_TYPE_DRAWING;
}

}  // namespace

const QNScreenFrame QNBagScene::kFrame{
    .title = "Main.Bag", .coins = kCoinPurse | kDiamondPurse, .coinsFromTopLeft = {220, -55}, .sounds = true};

bool QNBagScene::init() {
    if (!QNPrizeSceneLayer::init()) return false;
    m_list = addChild(create<QNBagList>(this));
    if (!m_list) return false;
    m_list->setPosition({(windowSize().width - m_list->size().width) / 2, kListBottom});
    return true;
}

void QNBagScene::onEnter() {
    QNPrizeSceneLayer::onEnter();
    // The pages were just built for the first entry; a later one finds the bag as another page has left it.
    if (!std::exchange(m_firstEntry, false)) updateData();
    observeSlices(*this, {QNSlice::Bag}, [this] { updateData(); });
}

void QNBagScene::updateData() {
    m_list->refreshBag();
    // A detail of an item that has left the bag would offer what can no longer be done.
    m_details.closeUnless<QNBagItemDetail>(
        [](const QNBagItemDetail& open) { return playerData().item(open.getItemData()->identifyid()).has_value(); });
}

void QNBagScene::bagItemClickNotify(int index, Vec2 cellCentre) {
    const auto& bag = playerData().snapshot().bagitems();
    if (index < 0 || index >= bag.size()) return;
    const protocol::ItemData item = bag.Get(index);
    m_details.show(create<QNBagItemDetail>(&item, false), *m_list, cellCentre, itemActions(item),
                   {.kind = 0, .modelId = item.modelid(), .id = item.identifyid()}, *this);
}

std::vector<QNThingAction> QNBagScene::itemActions(const protocol::ItemData& item) {
    // The callbacks run after this call has ended, so they keep the id by value and not the
    // reference to the item.
    const int id = item.identifyid();
    const model::ModelItem* model = QNDataHelper::getItemModel(item.modelid());
    std::vector<QNThingAction> actions;
    if (item.cansynthetic()) actions.push_back({text("Common.Combine"), [this, id] { itemEquipCombineCallback(id); }});
    // A drawing gets Use even when its model is not marked useable, because using it opens
    // crafting. An item without a known model skips this and can still be sold.
    if (model && (opensCrafting(*model) || model->useable()))
        actions.push_back({text("Common.Use"), [this, id] { itemUseCallback(id); }});
    actions.push_back({text("Bag.Sell"), [this, id] { itemSellCallback(id); }});
    return actions;
}

QNBagItemDetail* QNBagScene::detail() const {
    return m_details.open<QNBagItemDetail>();
}

// The lookup tells the player about a missing item itself, so callers just stop on an empty
// result.
std::optional<protocol::ItemData> QNBagScene::stillInBag(int identifyId) const {
    std::optional<protocol::ItemData> item = playerData().item(identifyId);
    if (!item) showPopInfo(text("Bag.ItemGone"));
    return item;
}

void QNBagScene::itemUseCallback(int identifyId) {
    m_details.close();
    const std::optional<protocol::ItemData> item = stillInBag(identifyId);
    const model::ModelItem* model = item ? QNDataHelper::getItemModel(item->modelid()) : nullptr;
    if (!model) return;
    // A drawing leaves here, before the request is built: it is handed to the crafting screen and
    // no use of it is sent.
    if (opensCrafting(*model)) return openCrafting(*item);
    if (!model->useable()) return;
    protocol::MsgUseItemRequest message;
    message.set_identifyid(identifyId);
    request(kUseItem, message, [](const protocol::MsgUseItemResponse* reply) {
        // Many replies may carry nothing to say, so a missing reply or an empty message opens no
        // dialog.
        if (reply && !reply->msg().empty()) showDialog(reply->msg(), kNotifyInfo);
    });
}

void QNBagScene::itemSellCallback(int identifyId) {
    m_details.close();
    const std::optional<protocol::ItemData> item = stillInBag(identifyId);
    if (!item) return;
    protocol::MsgSellItemRequest message;
    message.set_identifyid(identifyId);
    // No reply comes: the bag's change says that it is sold, and a refusal comes as a notice.
    const int64_t coins = static_cast<int64_t>(item->price()) * item->count();
    // The sum is worked out before sending, since the item has left the bag by the time the event
    // comes. Widening the price to 64 bits before multiplying keeps large stacks exact: 100,000
    // items at 50,000 make 5,000,000,000, more than 32 bits hold.
    request(kSellItem, message, sliceEvent(QNSlice::Bag), [coins] { showCoinPopInfo(coins); });
}

void QNBagScene::itemEquipCombineCallback(int identifyId) {
    m_details.close();
    if (const std::optional<protocol::ItemData> item = stillInBag(identifyId)) openCrafting(*item);
}

void QNBagScene::openCrafting(const protocol::ItemData& item) {
    openScreen<QNScreenId::Crafting>({item});
}

}  // namespace qan
