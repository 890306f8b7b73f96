/*
 * Shows the offers of the fate shop in a paged grid and carries out a purchase. A tap opens the
 * detail of an offer, its button sends the request, and a granted reply tells the opener and then
 * shows the loss and the gain. The grid reads the page's own copy of the offers through callbacks,
 * so replacing the copy must be followed by a reload.
 */
#include "Pets/QNFateShop.h"

#include <algorithm>
#include <cmath>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/Thing.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "ModelFate.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "Pets/QNFateShopCell.h"
#include "Resources/Layouts.h"
#include "UI/QNTable.h"
#include "UI/Qan/Obtained.h"
#include "UI/Qan/QNFateDetail.h"
#include "UI/Qan/ThingDetail.h"
#include "UI/Toasts.h"
#include "Widgets/VQXRadioList.h"
#include "scene/Viewport.h"

namespace qan {

using namespace protocol;

namespace {

constexpr Size kCellSize{247, 124};
constexpr float kGridHeight = 500;
constexpr Vec2 kGridCorner{50, 20};
constexpr float kIndicatorSpace = 5;
/// From a cell's corner to where its detail opens.
constexpr Vec2 kDetailOffset{60, 60};
constexpr Color kLossColor{255, 86, 72};

}  // namespace

void QNFateShop::setShopData(const MsgOpenFateShopResponse& offers) {
    m_offers = offers;
    // Later calls keep the grid and refill it; the old selection is dropped because its index may
    // now stand for another offer.
    if (m_grid) {
        m_grid->clearSelection();
        return m_grid->reloadData();
    }

    // As many columns as fit, in the middle.
    const float room = windowSize().width - 2 * kGridCorner.x;
    // A window 1136 wide leaves room for 1036, which holds 4 columns, so the view is 988 wide and
    // starts at x = 74. The lower limit keeps one column where not even a single cell fits.
    const Size view{std::max(1.0f, std::floor(room / kCellSize.width)) * kCellSize.width, kGridHeight};
    m_grid = addChild(
        create<QNTable>(view, QNRows<QNFateShopCell>{
                                  .cellSize = kCellSize,
                                  .pages = QNPages{.indicator = [](int pages) { return create<VQXRadioList>(pages); },
                                                   .indicatorSpace = kIndicatorSpace},
                                  .count = [this] { return m_offers.fates_size(); },
                                  .make = [] { return readCCBNode<QNFateShopCell>("ccbi/fateshop_cell.ccbi"); },
                                  .fill = [this](QNFateShopCell& cell, int index) { fillCell(cell, index); },
                                  .onTap = [this](int index) { onTabelCellClick(index); },
                                  .choice = QNChoice::One,
                              }));
    m_grid->setPosition({(windowSize().width - view.width) / 2, kGridCorner.y});
}

void QNFateShop::fillCell(QNFateShopCell& cell, int index) const {
    const PBFateData& offer = m_offers.fates(index);
    cell.setFate(offer);
    // The member is null until the table has been created and assigned, so a cell filled before
    // that counts as not selected.
    cell.setHighLight(m_grid && m_grid->isSelected(index));
    if (const auto* model = staticData().selectFateData(offer.modelid())) {
        // Having exactly the price is enough.
        cell.setAffordable(playerData().snapshot().huntdebris() >= model->debrisneed());
    }
}

const QNScreenFrame QNFateShop::kFrame{
    .title = "Main.FateShop", .coins = kCoinPurse | kDiamondPurse | kFragmentPurse, .coinsFromTopLeft = {220, -55}};

void QNFateShop::popLayerNotify() {
    if (closeShopNotify) closeShopNotify();
}

void QNFateShop::onTabelCellClick(int index) {
    if (index < 0 || index >= m_offers.fates_size()) return;
    const auto* cell = m_grid->rowAt<QNFateShopCell>(index);
    // A copy, because the button's callback runs later, when setShopData may have replaced the
    // offers.
    const PBFateData fate = m_offers.fates(index);
    // The table may have no cell for this index, and then the detail opens in the middle of the
    // window.
    const Vec2 corner = cell ? cell->toWorld({}) + kDetailOffset : windowSize().center();
    showDetail(create<QNFateDetail>(&fate), {{text("Fate.Shop.Exchange"), [this, fate] { onExchangeClick(fate); }}},
               corner, QNDetailCorner::UpperLeft);
}

void QNFateShop::onExchangeClick(const PBFateData& fate) {
    // The request names the fate by its model alone; the piece that the player gets is the one in
    // the reply.
    MsgBuyFateRequest buy;
    buy.set_modelid(fate.modelid());
    request<MsgBuyFateResponse>(kBuyFate, buy, [this](const MsgBuyFateResponse* reply) { exchangeResponse(reply); });
}

void QNFateShop::exchangeResponse(const MsgBuyFateResponse* reply) {
    // A refusal has been shown in the server's words.
    if (!reply || !reply->result()) return;
    const PBFateData& fate = reply->fate();
    const model::ModelFate* model = staticData().selectFateData(fate.modelid());
    if (!model) return;
    // The opener hears of the fate before the messages appear.
    if (buyFateNotify) buyFateNotify(fate);
    // The price is negated to show a loss: 30 fragments appear as -30.
    showPopInfo(withUnit(-model->debrisneed(), text("Common.fragment")), kLossColor, 0);
    const Thing got[] = {Thing::ofFate(fate)};
    showObtained(got, {.words = "Equip.Sythetic.Obtain", .after = 1});
}

}  // namespace qan
