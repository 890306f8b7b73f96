/*
 * Shows the rights and gifts of one VIP level at a time, level N being row N - 1 of the VIP table.
 * Entering opens the player's own level, and the arrows step from the page on show; both go
 * through setVipLevel, which clamps the level and refills two child nodes. It makes those children
 * on its first call, so the layout must have bound its nodes by then.
 */
#include "Charge/QNChargeVIPCCB.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "ModelVip.pb.h"
#include "PBPlayer.pb.h"
#include "Shop/ShopScreens.h"
#include "UI/Qan/QNThingTable.h"
#include "text/Label.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr Size kGiftCell{75, 75};
constexpr Size kGiftSlot{66, 66};
constexpr int kGiftColumns = 3;
constexpr float kRightsFontSize = 20;

const model::ModelVip* vips() {
    return staticData().selectVIPData();
}

}  // namespace

void QNChargeVIPCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_nodeItem", m_nodeItem);
    layout.require("m_nodeDesc", m_nodeDesc);
    layout.require("m_ttfTitle", m_ttfTitle);
    layout.require("m_btnBuying", m_btnBuying);
    layout.onTap("onBuyingClick", [this] { onBuyingClick(); });
    // The arrows wrap round: with 10 levels, back from page 1 leads to 10, and next from 10 leads
    // to 1.
    layout.onTap("onPreClick", [this] {
        const int last = vips() ? vips()->vips_size() : 1;
        setVipLevel(m_page <= 1 ? last : m_page - 1);
    });
    layout.onTap("onNextClick", [this] {
        const int last = vips() ? vips()->vips_size() : 1;
        setVipLevel(m_page >= last ? 1 : m_page + 1);
    });
}

void QNChargeVIPCCB::onEnter() {
    QNLayer::onEnter();
    setVipLevel(playerData().snapshot().viplevel());
}

void QNChargeVIPCCB::setVipLevel(int level) {
    const model::ModelVip* table = vips();
    // The inner max keeps the upper bound at 1 for an empty table, since std::clamp needs its low
    // bound not to exceed its high one. With 10 rows, level 0 shows page 1 and level 12 shows page
    // 10.
    m_page = table ? std::clamp(level, 1, std::max(table->vips_size(), 1)) : std::max(level, 1);
    m_ttfTitle->setText(text("VIP.Rights", m_page));
    // Null without a table or with an empty one; the text and the gifts are then emptied, so
    // nothing of the former page stays.
    const model::VipInfo* row = table && m_page <= table->vips_size() ? &table->vips(m_page - 1) : nullptr;

    if (!m_rights) {
        m_rights = m_nodeDesc->addChild(create<TextLabel>("", kRightsFontSize));
        m_rights->setBox({m_nodeDesc->size().width, m_nodeDesc->size().height});
        m_rights->setAlignment(TextAlign::Left, VerticalAlign::Top);
        m_rights->setAnchor({0, 0});
    }
    m_rights->setText(row ? row->desc() : "");

    if (!m_gifts) {
        m_gifts = m_nodeItem->addChild(
            create<QNThingTable>(m_nodeItem->size(), QNThingRows{.look = {.size = kGiftSlot},
                                                                 .cellSize = kGiftCell,
                                                                 .columns = kGiftColumns,
                                                                 .direction = ScrollDirection::Vertical}));
    }
    std::vector<Thing> gifts;
    if (row) {
        for (const int itemId : row->giftitemids()) gifts.push_back(Thing::ofItemModel(itemId));
    }
    m_gifts->setThings(std::move(gifts));
}

void QNChargeVIPCCB::onBuyingClick() {
    closePopup();  // The charge screen that holds the page.
    openScreen<QNScreenId::Shop>(QNShopEntry{kVipShop});
}

}  // namespace qan
