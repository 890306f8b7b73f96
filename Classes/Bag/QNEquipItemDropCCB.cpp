/*
 * Builds the pop-up that lists the stages where a material drops. The static make loads the
 * layout, hides the rows, then unpacks the material's stage numbers and fills a row for each one
 * whose level is found; if none is, it shows a dialog and returns null. A tap on a shown row
 * pulses its icon and then opens the level screen over the pop-up. Rows, levels and stages are
 * held from 0, while the layout's tap names, the pictures and the unpacked stage ids count from 1.
 */
#include "Bag/QNEquipItemDropCCB.h"

#include <fmt/core.h>

#include "Data/QNDataHelper.h"
#include "Data/QNDataManager.h"
#include "Data/QNInstNumber.h"
#include "Data/QNLists.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "PBEquip.pb.h"
#include "PBLevel.pb.h"
#include "Resources/Layouts.h"
#include "ScreenArguments.h"
#include "UI/Dialogs.h"
#include "UI/Qan/QNBagItem.h"
#include "UI/Screens.h"
#include "actions/Actions.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr Size kIconSize{90, 90};
constexpr Vec2 kIconCorner{6, 6};
constexpr int kIconTag = 10;
constexpr float kPulse = 0.2f;
constexpr float kPulseScale = 1.1f;

const protocol::LevelData* normalLevel(int index) {
    return elementAt(dataManager().levels().getLevels(QNLevelKind::Normal), index);
}

}  // namespace

void QNEquipItemDropCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_ItemBG", m_itemBg);
    layout.require("m_ItemName", m_itemName);
    layout.require("m_MapIcon", m_mapIcon);
    layout.require("m_MapName", m_mapName);
    layout.require("m_MapTouch", m_mapTouch);
    // Row 0 answers onMap1Click and row 5 answers onMap6Click. The row is captured by value, since
    // the loop variable is gone when a tap comes.
    for (int row = 0; row < kRows; ++row) {
        layout.onTap(fmt::format("onMap{}Click", row + 1), [this, row] { onMap(row); });
    }
    layout.onTap("onCloseClick", [this] { closePopup(); });
}

void QNEquipItemDropCCB::onLayoutLoaded() {
    initFuben();
}

void QNEquipItemDropCCB::setItem(const model::ModelItem* item) {
    if (!item) return;
    m_itemName->setText(item->name());
    // The old icon leaves first, so that a second call swaps the picture and does not stack
    // another on top.
    if (m_icon) m_icon->removeFromParent();
    m_icon = m_itemBg->addChild(create<QNBagItem>(), 1);
    m_icon->setTag(kIconTag);
    m_icon->setPosition(kIconCorner);
    m_icon->setSize(kIconSize);
    m_icon->setItemIcon(item->iconid());
}

void QNEquipItemDropCCB::initFuben() {
    for (int row = 0; row < kRows; ++row) {
        m_places[row] = {};
        m_mapName[row]->setVisible(false);
        m_mapIcon[row]->setVisible(false);
        m_mapTouch[row]->setVisible(false);
    }
}

void QNEquipItemDropCCB::setFuben(int row, int levelIndex, int instIndex) {
    if (row < 0 || row >= kRows) return;
    // The place is kept even when the level is not found. That does no harm to a row that
    // initFuben has hidden, because onMap ignores hidden rows.
    m_places[row] = {levelIndex, instIndex};
    const protocol::LevelData* level = normalLevel(levelIndex);
    if (!level) return;
    m_mapName[row]->setVisible(true);
    m_mapIcon[row]->setVisible(true);
    m_mapTouch[row]->setVisible(true);
    // Stage ids run from 1 in the order of their level's list.
    if (const protocol::InstData* inst = dataManager().getNormalInstData(level->id(), instIndex + 1))
        m_mapName[row]->setText(fmt::format("{} {}", level->name(), inst->name()));
    // Level index 0 takes ui_mapicon1.png. Without such a frame the sprite keeps the one it has.
    if (SpriteFrame* frame = FrameCache::sharedInstance().find(fmt::format("ui_mapicon{}.png", levelIndex + 1)))
        m_mapIcon[row]->setFrame(frame);
}

bool QNEquipItemDropCCB::isRowShown(int row) const {
    return row >= 0 && row < kRows && m_mapName[row]->isVisible() && m_mapIcon[row]->isVisible();
}

Node* QNEquipItemDropCCB::make(const protocol::SyntheticInfo& material) {
    auto* drops = readCCBNode<QNEquipItemDropCCB>("ccbi/equip_itemdrop.ccbi");
    if (!drops) return nullptr;
    drops->setItem(QNDataHelper::getItemModel(material.item().modelid()));
    // Hiding the rows must come before the loop, as setFuben only ever shows a row.
    drops->initFuben();
    bool found = false;
    // Ids past the sixth are not looked at: a material with eight stages shows at most the first
    // six.
    for (int row = 0; row < std::min(material.dropglobalids_size(), kRows); ++row) {
        const QNInstNumber place = QNInstNumber::unpack(material.dropglobalids(row));
        const int levelIndex = dataManager().getNormalLevelIdx(place.levelId);
        // A skipped id leaves a gap, since later ones keep their own row: if the second of three
        // levels is unknown, rows 0 and 2 show and row 1 stays hidden.
        if (levelIndex < 0) continue;
        // Stage id 3 is passed as index 2, and setFuben adds the 1 back for its lookup.
        drops->setFuben(row, levelIndex, place.instId - 1);
        found = true;
    }
    if (found) return drops;
    showDialog(text("Equip.Sythetic.CantFind"), kNotifyInfo);
    return nullptr;
}

Label* QNEquipItemDropCCB::rowName(int row) const {
    return row >= 0 && row < kRows ? m_mapName[row].get() : nullptr;
}

void QNEquipItemDropCCB::onMap(int row) {
    // One stage at a time: a second tap while the pennant pulses would open a second level screen.
    if (!isRowShown(row) || !isFree()) return;
    Sprite& icon = *m_mapIcon[row];
    // The icon grows to 1.1 and shrinks back in 0.2 seconds each, so the level screen opens after
    // 0.4 seconds. The place is copied into the callback, so refilling the row meanwhile would not
    // change where it leads.
    playEffect({.node = &icon, .action = act::sequence(act::scaleTo(kPulse, kPulseScale), act::scaleTo(kPulse, 1))},
               [this, place = m_places[row]] { enterMap(place); });
}

void QNEquipItemDropCCB::enterMap(const Place& place) {
    openScreenOver<QNScreenId::Levels>(
        {.pointAt = {{place.levelIndex, place.instIndex, text("Equip.Sythetic.DropTip")}}});
}

}  // namespace qan
