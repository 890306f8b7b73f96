#include "Fate/QNFateBagScene.h"

#include <algorithm>

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Fate/QNFateBagItem.h"
#include "Fate/QNFateBagItemDetail.h"
#include "Fate/QNFateEatConfirm.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Layouts.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/StandardButton.h"
#include "UI/Toasts.h"
#include "scene/Viewport.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kListBottom = 50;
constexpr float kButtonsBottom = 20;
constexpr int kEatConfirmZ = 5;
/// Blue, light enough to read on the bar.
constexpr Color kGrowingColor{130, 196, 255};

int fatesInBag() {
    return playerData().snapshot().fatesinbag_size();
}

}  // namespace

const QNScreenFrame QNFateBagScene::kFrame{
    .title = "Main.FateBag", .coins = kCoinPurse | kDiamondPurse, .coinsFromTopLeft = {220, -55}, .sounds = true};

bool QNFateBagScene::init() {
    if (!QNSceneLayer::init()) return false;
    m_list = addChild(create<QNFateBagList>(
        this, [this](QNFateBagItem& item, const protocol::PBFateData& fate) { markItem(item, fate); }));
    if (!m_list) return false;
    m_list->setPosition({(windowSize().width - m_list->size().width) / 2, kListBottom});

    m_allButton = m_list->addChild(createButton(QNButtonType::Green, text("Main.FateAll"), QNButtonSize::Large));
    m_allButton->setAnchor({0.5f, 0});
    m_allButton->setPosition({m_list->size().width / 2, kButtonsBottom});
    m_allButton->onTap([this] { onAllButtonClick(); });
    return true;
}

void QNFateBagScene::onEnter() {
    QNSceneLayer::onEnter();
    // The pages were just built for the first entry; a later one finds the bag as another page has left it.
    if (!std::exchange(m_firstEntry, false)) updateData();
    observeSlices(*this, {QNSlice::Fates}, [this] { updateData(); });
}

void QNFateBagScene::updateData() {
    if (m_targetId != 0) {
        if (!playerData().fate(m_targetId)) return endDevour();
        std::erase_if(m_food, [](int id) { return !playerData().fate(id); });
        m_eatConfirm->setNumber(foodExperience());
    }
    m_list->refreshBag();
    // A detail of a fate that has left the bag would offer what can no longer be done.
    m_details.closeUnless<QNFateBagItemDetail>([](const QNFateBagItemDetail& open) {
        return playerData().fate(open.getFateData()->identifyid()).has_value();
    });
}

void QNFateBagScene::bagItemClickNotify(int index, Vec2 cellCentre) {
    if (index < 0 || index >= fatesInBag()) return;
    const protocol::PBFateData fate = playerData().snapshot().fatesinbag(index);
    const int id = fate.identifyid();
    if (m_targetId != 0) {
        m_list->disCurrentCell();
        return toggleFood(id);
    }
    auto* detail = create<QNFateBagItemDetail>(&fate);
    detail->showSellPrice();
    m_details.show(detail, *m_list, cellCentre,
                   {{text("Fate.Bag.Eat"), [this, id] { fateEatSellCallback(id); }},
                    {text("Bag.Sell"), [this, id] { itemSellCallback(id); }}},
                   {.kind = 2, .modelId = fate.modelid(), .id = id}, *this);
}

void QNFateBagScene::markItem(QNFateBagItem& item, const protocol::PBFateData& fate) {
    item.setUpgrade(m_targetId != 0 && fate.identifyid() == m_targetId);
    item.setFood(std::ranges::count(m_food, fate.identifyid()) > 0);
}

QNFateBagItemDetail* QNFateBagScene::detail() const {
    return m_details.open<QNFateBagItemDetail>();
}

void QNFateBagScene::itemSellCallback(int identifyId) {
    m_details.close();
    if (!playerData().fate(identifyId)) return showPopInfo(text("Fate.Bag.Gone"));
    protocol::MsgSellFateRequest message;
    message.set_identifyid(identifyId);
    // The model takes the fate out of the bag from the reply, and the bag is drawn again when it does.
    request(kSellFate, message, [](const protocol::MsgSellFateResponse*) {});
}

void QNFateBagScene::fateEatSellCallback(int identifyId) {
    // The detail is a pop layer over the bag: it goes, so that it cannot sell the fate that is to grow.
    m_details.close();
    const std::optional<protocol::PBFateData> fate = playerData().fate(identifyId);
    if (!fate) return showPopInfo(text("Fate.Bag.Gone"));
    const model::ModelFate* model = staticData().selectFateData(fate->modelid());
    auto* bar = model ? readCCBNode<QNFateEatConfirm>("ccbi/fatebag_eatconfirm.ccbi") : nullptr;
    if (!bar) return;

    m_targetId = identifyId;
    m_food.clear();
    m_allButton->setVisible(false);
    bar->setName(model->name(), kGrowingColor);
    bar->setNumber(0);
    bar->m_onConfirm = [this] { confirmUpgrade(); };
    bar->m_onCancel = [this] { cancelUpgrade(); };
    bar->setPosition({(m_list->size().width - bar->size().width) / 2, kButtonsBottom});
    m_eatConfirm = m_list->addChild(bar, kEatConfirmZ);
    m_list->refreshBag();
}

void QNFateBagScene::toggleFood(int identifyId) {
    // Held by id: a fate is never its own food, however often the cells have been drawn again.
    if (identifyId == m_targetId) return;
    if (const auto chosen = std::ranges::find(m_food, identifyId); chosen != m_food.end()) {
        m_food.erase(chosen);
    } else {
        m_food.push_back(identifyId);
    }
    m_eatConfirm->setNumber(foodExperience());
    m_list->refreshBag();
}

int QNFateBagScene::foodExperience() const {
    int experience = 0;
    for (const int id : m_food) {
        if (const auto fate = playerData().fate(id)) experience += fate->totalexp();
    }
    return experience;
}

void QNFateBagScene::confirmUpgrade() {
    protocol::MsgDevourFateRequest message;
    message.set_srcfateid(m_targetId);
    for (const int id : m_food) message.add_tgtfateids(id);
    // The model writes the grown fate and takes its food out of the bag; a refusal is told in the server's words.
    request(kDevourFate, message, [this](const protocol::MsgDevourFateResponse*) { endDevour(); },
            {.onDropped = [this] { endDevour(); }});
}

void QNFateBagScene::cancelUpgrade() {
    endDevour();
}

void QNFateBagScene::endDevour() {
    m_targetId = 0;
    m_food.clear();
    if (m_eatConfirm) m_eatConfirm->removeFromParent();
    m_eatConfirm = nullptr;
    m_allButton->setVisible(true);
    m_list->refreshBag();
}

void QNFateBagScene::onAllButtonClick() {
    if (fatesInBag() < 2) return showPopInfo(text("Fate.Bag.AllTooFew"));
    showConfirmDialog(text("Main.FateAllOK"), [this] { onAllButtonClickOK(); });
}

void QNFateBagScene::onAllButtonClickOK() {
    if (m_targetId != 0) return;
    // The pushes take the eaten fates and the survivor out of the bag, and file the survivor again as it has grown.
    request(kDevourAllFate, [](const protocol::MsgDevourAllFateResponse*) {});
}

}  // namespace qan
