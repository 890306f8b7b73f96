/*
 * Fills a shop cell from one good, in two stages: the layout binds the nodes, then setData()
 * copies the good and adds an icon slot, price nodes and VIP labels to them. showPrices() and
 * showVipTerms() read that copy, so it is stored first. Each amount that a price carries passes
 * through addPrice(), where m_prices both limits the number shown and decides the place of the
 * next. Taps belong to the surrounding table, so the button and the slot do not answer them.
 */
#include "Shop/QNShopItemCCB.h"

#include <fmt/format.h>

#include "Data/QNDataHelper.h"
#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "Resources/Icons.h"
#include "Resources/Quality.h"
#include "UI/QNEffect.h"
#include "UI/Qan/QNThingSlot.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Size kIconSize{80, 80};
constexpr float kPriceIconWidth = 22;
constexpr float kAmountFontSize = 15;
constexpr Color kAmountColor{120, 255, 120};
constexpr float kOldPriceFontSize = 16;
constexpr Color kOldPriceColor{255, 90, 70};
constexpr float kVipFontSize = 13;
constexpr Color kVipColor{255, 255, 0};
constexpr float kLimitFontSize = 17;
constexpr Vec2 kFirstPrice{20, 26};
constexpr float kPriceStep = 80;
constexpr Vec2 kVipLabelPlace{51, 51};
constexpr Vec2 kLimitPlace{138, 45};
constexpr float kVipLabelRotation = 45;

const char* badgeOf(int state) {
    switch (state) {
        case SHOP_ITEM_RECOMMENDED: return "shop_recommend.png";
        case SHOP_ITEM_HOT: return "shop_hot.png";
        case SHOP_ITEM_DISCOUNT: return "shop_discount.png";
        default: return nullptr;
    }
}

TextLabel* addLabel(Node& parent, const std::string& words, float size, Color color, Vec2 anchor, Vec2 at) {
    auto* label = parent.addChild(create<TextLabel>(words, size));
    label->setColor(color);
    label->setAnchor(anchor);
    label->setPosition(at);
    return label;
}

}  // namespace

void QNShopItemCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfCoin", m_ttfCoin);
    layout.require("m_ttfName", m_ttfName);
    layout.require("m_spStat", m_spStat);
    layout.require("m_ttfDiamond", m_ttfDiamond);
    layout.require("m_nodeItem", m_nodeItem);
    layout.require("m_btnBg", m_btnBg);
    layout.require("m_spVip", m_spVip);
}

void QNShopItemCCB::onLayoutLoaded() {
    m_btnBg->setTouchEnabled(false);  // The shop's table takes the taps.
}

void QNShopItemCCB::setHighLighted(bool highlighted) {
    m_highlighted = highlighted;
    m_btnBg->setHighlighted(highlighted);
}

// Adds nodes and removes none, so it expects a freshly read cell whose layout is loaded. An
// unknown model id leaves out the name and the icon, while prices and VIP terms are still worked
// out.
void QNShopItemCCB::setData(const PBShopItem& good) {
    m_good = good;
    if (const model::ModelItem* model = QNDataHelper::getItemModel(good.modelid())) {
        m_ttfName->setText(model->name());
        m_ttfName->setColor(getPetQualityColor(model->quality()));
        // The count appears only for a good that stacks: a stack of 99 and a count of 5 show 5,
        // but a stack of 1 and a count of 5 show 1.
        const int shownCount = model->stack() > 1 && good.count() > 1 ? good.count() : 1;
        auto* slot = create<QNThingSlot>(Thing::ofItemModel(good.modelid(), shownCount), QNSlotLook{.size = kIconSize});
        slot->onTap(nullptr);  // The cell answers the tap.
        slot->setPosition({});
        m_nodeItem->addChild(slot);
    }
    showPrices();
    showVipTerms();
}

void QNShopItemCCB::showPrices() {
    // One entry may carry several currencies, and each amount of at least 1 is offered as a price
    // of its own. The order of these tests matters, because addPrice() drops whatever comes after
    // the second.
    for (const PBShopBuyPrice& price : m_good.buyprices()) {
        if (const int credit = price.GetExtension(PBShopCreditBuyPrice::value); credit >= 1)
            addPrice("reputaion.png", credit);
        if (const int money = price.GetExtension(PBShopMoneyBuyPrice::value); money >= 1) addPrice("jinbi.png", money);
        if (const int diamonds = price.GetExtension(PBShopDiamondBuyPrice::value); diamonds >= 1) {
            addPrice("ui_diamond.png", diamonds);
            const int before = price.GetExtension(PBShopDiamondBuyPrice::orgValue);
            if (before >= 1) {
                TextLabel* old = addLabel(*this, text("Shop.OrgValue", before), kOldPriceFontSize, kOldPriceColor,
                                          {1, 0.5f}, {size().width - 10, kFirstPrice.y});
                old->setAlignment(TextAlign::Right);
            }
        }
        const int payingId = price.GetExtension(PBShopItemBuyPrice::modelId);
        if (payingId >= 1) {
            if (const model::ModelItem* paying = QNDataHelper::getItemModel(payingId)) {
                // A cell has no room for the paying item's name beside a second price: its picture tells it.
                addPrice(getItemFilename(paying->iconid()), price.GetExtension(PBShopItemBuyPrice::count));
            }
        }
        if (const int metal = price.GetExtension(PBShopMetalBuyPrice::value); metal >= 1)
            addPrice("ui_metal.png", metal);
    }
}

void QNShopItemCCB::addPrice(const std::string& picture, int amount) {
    if (std::ssize(m_prices) >= kMostPrices) return;
    auto* node = create<Node>();
    float x = 0;
    if (auto* icon = node->addChild(create<Sprite>(picture))) {
        // Brings the pictures to one width: 44 wide gives 22 / 44 = 0.5. Without a picture the
        // amount starts at x = 0 instead of 11.
        icon->setScale(kPriceIconWidth / icon->size().width);
        x = kPriceIconWidth / 2;
    }
    addLabel(*node, fmt::format(" x {}", convertCoinNumber(amount)), kAmountFontSize, kAmountColor, {0, 0.5f}, {x, 0});
    const int n = static_cast<int>(m_prices.size());
    // n counts the prices already placed: the first goes to (20, 26), the second to (1 * 80 + 20,
    // 26) = (100, 26). With at most two, n / 2 stays 0.
    node->setPosition({(n % 2) * kPriceStep + kFirstPrice.x, (n / 2) * 30 + kFirstPrice.y});
    addChild(node);
    m_prices.emplace_back(node);
}

void QNShopItemCCB::showVipTerms() {
    if (m_good.needviplvl() <= 0) return;
    m_spVip->setVisible(true);
    TextLabel* vip = addLabel(*m_spVip, text("Shop.LimitVip", m_good.needviplvl()), kVipFontSize, kVipColor,
                              {0.5f, 0.5f}, kVipLabelPlace);
    vip->setRotation(kVipLabelRotation);
    // With 1 bought of 3 the label tells 2 left. At 3 of 3 this branch is passed over and the cell
    // turns grey under the stamp.
    if (m_good.boughttime() < m_good.restricttimeperrole()) {
        addLabel(*this, text("Shop.LimitTime", m_good.restricttimeperrole() - m_good.boughttime()), kLimitFontSize,
                 Color{255, 246, 223}, {0.5f, 0.5f}, kLimitPlace);
        const int state = m_good.state();
        if (const char* badge = badgeOf(state)) {
            m_spStat->setFrame(badge);
            m_spStat->setVisible(true);
        } else {
            // These two states keep the picture that the sprite already has; other states without
            // a badge hide it.
            m_spStat->setVisible(state == SHOP_ITEM_PLAIN || state == SHOP_ITEM_STATE_4);
        }
        return;
    }
    // Greying comes first, so that the stamp, added after it, keeps its colours.
    QNEffect::RecursivelySetSpriteGrayMode(this);
    auto* stamp = addChild(create<Sprite>("shop_bought.png"));
    if (stamp) stamp->setPosition(size().center());
}

}  // namespace qan
