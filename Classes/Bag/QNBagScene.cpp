#include "Bag/QNBagScene.h"

#include "Bag/BagScreens.h"
#include "Data/QNDataHelper.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "PBItem.pb.h"
#include "PBPlayer.pb.h"
#include "QNFeatureHooks.h"
#include "UI/Dialogs.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr float kListBottom = 50;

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
    m_list->setBagPages();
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
    if (QNBagItemDetail* open = detail(); open && !playerData().item(open->getItemData()->identifyid())) closeDetail();
}

void QNBagScene::bagItemClickNotify(int index, Vec2 cellCentre) {
    const auto& bag = playerData().snapshot().bagitems();
    if (index < 0 || index >= bag.size()) return;
    const protocol::ItemData item = bag.Get(index);
    const int id = item.identifyid();

    // The grid has just highlighted this item: the detail that this one replaces, no longer the open one, leaves the
    // highlight alone as it closes.
    if (QNBagItemDetail* former = this->detail()) {
        m_detail = nullptr;
        former->hide();
    }
    auto* detail = create<QNBagItemDetail>(&item, false);
    detail->onHidden([this, detail] {
        if (m_detail.get() == detail) m_list->disCurrentCell();
    });
    if (featureHooks().isChatLinking()) {
        const int modelId = item.modelid();
        detail->addButton(text("Chat.SubSend"), kSell);
        detail->onTap(kSell, [this, modelId, id] {
            featureHooks().linkToChat(0, modelId, id);
            if (QNNavigationController* navigation = navigationController()) navigation->popLayer();
        });
    } else {
        addItemActions(*detail, item);
    }
    detail->setPosition({cellCentre.x, cellCentre.y - detail->size().height});
    detail->show();
    m_detail = detail;
}

void QNBagScene::addItemActions(QNBagItemDetail& detail, const protocol::ItemData& item) {
    const int id = item.identifyid();
    const model::ModelItem* model = QNDataHelper::getItemModel(item.modelid());
    if (item.cansynthetic()) {
        detail.addButton(text("Common.Combine"), kCombine);
        detail.onTap(kCombine, [this, id] { itemEquipCombineCallback(id); });
    }
    if (model && (opensCrafting(*model) || model->useable())) {
        detail.addButton(text("Common.Use"), kUse);
        detail.onTap(kUse, [this, id] { itemUseCallback(id); });
    }
    detail.addButton(text("Bag.Sell"), kSell);
    detail.onTap(kSell, [this, id] { itemSellCallback(id); });
}

QNBagItemDetail* QNBagScene::detail() const {
    QNBagItemDetail* open = m_detail.get();
    return open && open->parent() ? open : nullptr;
}

void QNBagScene::closeDetail() {
    if (QNBagItemDetail* open = detail()) open->hide();
    m_detail = nullptr;
}

std::optional<protocol::ItemData> QNBagScene::stillInBag(int identifyId) const {
    std::optional<protocol::ItemData> item = playerData().item(identifyId);
    if (!item) showPopInfo(text("Bag.ItemGone"));
    return item;
}

void QNBagScene::itemUseCallback(int identifyId) {
    closeDetail();
    const std::optional<protocol::ItemData> item = stillInBag(identifyId);
    const model::ModelItem* model = item ? QNDataHelper::getItemModel(item->modelid()) : nullptr;
    if (!model) return;
    if (opensCrafting(*model)) return openCrafting(*item);
    if (!model->useable()) return;
    protocol::MsgUseItemRequest message;
    message.set_identifyid(identifyId);
    request(kUseItem, message, [](const protocol::MsgUseItemResponse* reply) {
        if (reply && !reply->msg().empty()) showDialog(reply->msg(), kNotifyInfo);
    });
}

void QNBagScene::itemSellCallback(int identifyId) {
    closeDetail();
    const std::optional<protocol::ItemData> item = stillInBag(identifyId);
    if (!item) return;
    protocol::MsgSellItemRequest message;
    message.set_identifyid(identifyId);
    // No reply comes: the bag's change says that it is sold, and a refusal comes as a notice.
    const int64_t coins = static_cast<int64_t>(item->price()) * item->count();
    request(kSellItem, message, sliceEvent(QNSlice::Bag), [coins] { showCoinPopInfo(coins); });
}

void QNBagScene::itemEquipCombineCallback(int identifyId) {
    closeDetail();
    if (const std::optional<protocol::ItemData> item = stillInBag(identifyId)) openCrafting(*item);
}

void QNBagScene::openCrafting(const protocol::ItemData& item) {
    openScreen<QNScreenId::Crafting>({item});
}

}  // namespace qan
