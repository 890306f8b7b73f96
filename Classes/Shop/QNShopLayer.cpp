/*
 * Shows the shop's counters as tabs and keeps them in step with the server. A request only asks;
 * the goods come back through the Shop slice of the model, whose observer runs shopListCallback().
 * The first list builds a tab for each title, and later ones refill the tab they name. A tapped
 * good passes from QNShopView through its listener to onBuyNotify(), which sends the purchase and
 * asks for the same counter again. m_currentShop ties this together: it is the counter last
 * received, or the one to open at before that.
 */
#include "Shop/QNShopLayer.h"

#include "Data/QNDataHelper.h"
#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "Data/Thing.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "Net/Request.h"
#include "Resources/Layouts.h"
#include "Shop/QNShopItemCCB.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/ThingDetail.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

// Holds exactly three columns and two rows of kCellSize: 3 * 170 = 510 and 2 * 170 = 340. A change
// to the cell or to the grid must change this too.
constexpr Size kPageSize{510, 340};
constexpr float kDotsSpace = 20;
constexpr Vec2 kCoinBarPlace{78, 45};
constexpr float kEmptyFontSize = 24;

// What the tutorial waits for.
constexpr int kShopShownTag = 554;
constexpr int kFirstShopShownTag = 510;
constexpr int kThirdShopShownTag = 542;
constexpr int kGoodTappedTags[] = {511, 543};

VQXRadioList* dotsForSeveral(int pageCount) {
    return pageCount >= 2 ? makePageDots(pageCount) : nullptr;
}

}  // namespace

void QNShopView::setListData(const MsgShopListResponse& list) {
    // The callbacks below read m_list when the table calls them, so the list is replaced before
    // the new table is made.
    m_list = std::make_shared<MsgShopListResponse>(list);
    if (m_table) m_table->removeFromParent();
    m_table =
        addChild(create<QNTable>(kPageSize, QNRows<>{
                                                .cellSize = kCellSize,
                                                .pages = QNPages{.indicator = dotsForSeveral, .rows = 2, .columns = 3},
                                                .count = [this] { return goodCount(); },
                                                .fill =
                                                    [this](Node& row, int index) {
                                                        auto* cell = readCCBNode<QNShopItemCCB>("ccbi/shop_item.ccbi");
                                                        if (!cell) return;
                                                        cell->setData(m_list->shopitems(index));
                                                        // m_table is still null while the first table is
                                                        // being created, so a cell filled then counts as not
                                                        // selected.
                                                        cell->setHighLighted(m_table && m_table->isSelected(index));
                                                        holdInRow(row, cell);
                                                    },
                                                .onTap = [this](int index) { onGoodTap(index); },
                                                .choice = QNChoice::One,
                                            }));
    // The board draws the panel behind the pages; the dots stand below the grid.
    m_table->setPosition({(size().width - kPageSize.width) / 2, (size().height - kPageSize.height) / 2 + kDotsSpace});
    m_table->showWhenEmpty(create<TextLabel>(text("Shop.Empty"), kEmptyFontSize));
}

void QNShopView::markSelection() {
    for (int index = 0; index < goodCount(); ++index) {
        Node* row = m_table->rowAt(index);
        // A row that the table does not hold at present is skipped; its cell takes its mark when
        // it is filled.
        if (!row) continue;
        for (const RefPtr<Node>& child : row->children()) {
            if (auto* cell = dynamic_cast<QNShopItemCCB*>(child.get()))
                cell->setHighLighted(m_table->isSelected(index));
        }
    }
}

void QNShopView::onGoodTap(int index) {
    markSelection();
    if (!m_list || index < 0 || index >= goodCount()) return;
    const PBShopItem& good = m_list->shopitems(index);
    if (!QNDataHelper::getItemModel(good.modelid())) return;
    for (const int tag : kGoodTappedTags) guideManager().refUITriggered(tag);
    // The button outlives this call, and setListData() may replace the list meanwhile, so it holds
    // the uuid itself and no reference into m_list.
    const std::string uuid = good.uuid();
    showThingDetail(Thing::ofItemModel(good.modelid(), good.count()),
                    {{text("Shop.Buy"), [this, uuid] { doBuy(uuid); }}});
}

void QNShopView::doBuy(const std::string& uuid) {
    if (m_listener) m_listener->onBuyNotify(uuid);
}

QNShopLayer::QNShopLayer(int shopIndex) : QNTabBoard(text("Main.Shop")), m_currentShop(shopIndex) {
    if (QNCoinInfoBoard* bar = addCoinBar(kCoinBarPlace)) {
        bar->setShowCredit(true);
        bar->setShowMetal(true);
    }
    onPageShown = [this](int index) {
        if (hasPages() && index != m_currentShop) requestShopList(index);
    };
}

QNShopView* QNShopLayer::page(int index) const {
    return hasPages() ? pages().getTabView<QNShopView>(index) : nullptr;
}

void QNShopLayer::onEnter() {
    QNTabBoard::onEnter();
    // The model keeps the counter of each list reply.
    observeSlices(*this, {QNSlice::Shop}, [this] {
        if (const auto shop = dataManager().pushed().shop) shopListCallback(*shop);
    });
    if (!hasPages()) requestShopList(m_currentShop);
}

void QNShopLayer::requestShopList(int index) {
    MsgShopListRequest message;
    message.set_shopidx(index);
    // A failed list leaves the board as it was, with its close button, and an empty board says why it is.
    request(kShopList, message, [this](const MsgShopListResponse* reply) {
        // Success needs no work here, since the list arrives through the slice. The message is
        // added once, and only while there are no pages.
        if (reply || hasPages() || m_unavailable) return;
        m_unavailable = container().addChild(create<TextLabel>(text("Shop.Unavailable"), kEmptyFontSize));
        m_unavailable->setPosition(container().size().center());
    });
}

void QNShopLayer::shopListCallback(const MsgShopListResponse& reply) {
    const int before = m_currentShop;
    if (!hasPages()) {
        std::vector<VQXTabView*> counters;
        for (const std::string& title : reply.shoptitle()) {
            auto* counter = create<QNShopView>(static_cast<QNShopLayerListener&>(*this));
            counter->setTitle(title);
            counters.push_back(counter);
        }
        // A list without titles builds no pages, and leaves m_currentShop as it was.
        if (counters.empty()) return;
        m_currentShop = reply.shopidx();
        setPages(counters);
        if (m_unavailable) m_unavailable->removeFromParent();
        m_unavailable = nullptr;
    }
    // Must precede setCurrentView(): onPageShown asks for a list when the index differs from
    // m_currentShop, so the other order could request again what has just arrived.
    m_currentShop = reply.shopidx();
    pages().setCurrentView(m_currentShop);
    if (QNShopView* shown = page(m_currentShop)) shown->setListData(reply);

    // The tag depends on the counter before this list as well as on the new one: -1 to 0 triggers
    // 554, 0 to 0 triggers 510, 0 to 2 triggers 542, and 0 to 1 triggers none.
    if (before != 0) {
        guideManager().refUITriggered(kShopShownTag);
    } else if (m_currentShop == 0) {
        guideManager().refUITriggered(kFirstShopShownTag);
    } else if (m_currentShop == 2) {
        guideManager().refUITriggered(kThirdShopShownTag);
    }
}

void QNShopLayer::onBuyNotify(const std::string& uuid) {
    MsgShopBuyRequest message;
    message.set_shopidx(m_currentShop);
    message.set_uuid(uuid);
    message.set_fromguide(guideManager().isRunning());
    // The server answers by the changes alone; the list asked for next shows what they made of the counter.
    if (sendNoResponse(kShopBuy, message)) requestShopList(m_currentShop);
}

}  // namespace qan
