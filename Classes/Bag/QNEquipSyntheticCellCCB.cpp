/*
 * Shows one material of a recipe: its icon, its name in the colour of its quality, and how many
 * are owned against how many are needed. setInfo clears the cell before it fills it, so an item
 * without a known model leaves it empty and without info. Taps are tested against the background
 * and go to the callback that the panel has set.
 */
#include "Bag/QNEquipSyntheticCellCCB.h"

#include <fmt/core.h>

#include "Data/QNDataHelper.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "Resources/Quality.h"
#include "UI/Qan/QNBagItem.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "text/Label.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

constexpr Size kIconSize{88, 88};
constexpr Vec2 kIconCorner{5, 5};
constexpr Color kEnough{0, 255, 0};
constexpr Color kTooFew{255, 0, 0};

}  // namespace

void QNEquipSyntheticCellCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_itemName", m_itemName);
    layout.require("m_itemUpgradeLvl", m_itemUpgradeLvl);
    layout.require("m_count", m_count);
    layout.require("m_iconBg", m_iconBg);
    layout.require("m_background", m_background);
}

void QNEquipSyntheticCellCCB::onLayoutLoaded() {
    TouchArea* area = TouchArea::addTo(*this, kDefaultTouchPriority);
    area->setHitTest([this](Vec2 world) { return isShownAt(*m_background, world); });
    area->onTap([this] {
        // The callback is called through a copy, which stays alive even if the call replaces
        // m_onTap.
        if (const auto tap = m_onTap) tap();
    });
}

void QNEquipSyntheticCellCCB::setInfo(const protocol::SyntheticInfo& info) {
    clear();
    const model::ModelItem* model = QNDataHelper::getItemModel(info.item().modelid());
    if (!model) return;
    m_info = info;
    m_itemName->setText(model->name());
    m_itemName->setColor(getPetQualityColor(model->quality()));
    // Other kinds keep the empty text that clear() has just set.
    if (model->type() == model::ITEM_TYPE_EQUIPMENT)
        m_itemUpgradeLvl->setText(text("Equip.Upgrade.UpLevel", info.item().upgradelvl()));
    m_count->setText(fmt::format("{}/{}", info.currcnt(), info.needcnt()));
    // Owning exactly enough counts as enough: 3/3 is green and 2/3 is red.
    m_count->setColor(info.currcnt() >= info.needcnt() ? kEnough : kTooFew);

    m_icon = m_iconBg->addChild(create<QNBagItem>(), 1);
    m_icon->setPosition(kIconCorner);
    m_icon->setSize(kIconSize);
    m_icon->setItemIcon(model->iconid());
}

void QNEquipSyntheticCellCCB::clear() {
    m_info.reset();
    m_itemName->setText("");
    m_itemUpgradeLvl->setText("");
    m_count->setText("");
    // Dropping the reference alone would leave the icon on its parent, and the next material's
    // would be drawn over it.
    if (m_icon) m_icon->removeFromParent();
    m_icon = nullptr;
}

}  // namespace qan
