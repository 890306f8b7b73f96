#include "Equipt/QNEquipCellCCB.h"

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Data/Thing.h"
#include "Localize/QNLocalizeManager.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "UI/Qan/QNThingSlot.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr Size kIconSize{66, 66};
constexpr int kMarkZ = -1;
/// The selection's glow stands out this far around the slot.
constexpr float kMarkMargin = 20;
constexpr const char* kMarkPicture = "ui_item_hl.png";

}  // namespace

void QNEquipCellCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_slot", m_slot);
    layout.require("m_equipname", m_equipname);
    layout.require("m_equiplevel", m_equiplevel);
}

void QNEquipCellCCB::onLayoutLoaded() {
    m_slot->onTap([this] {
        if (m_tapped) m_tapped();
    });
}

void QNEquipCellCCB::onEnter() {
    QNLayer::onEnter();
    // A slot that no card has tagged, as the layout alone, keeps the frame of its layout.
    if (m_decorated || !hasSlot()) return;
    m_decorated = true;
    // Each part has its own frame, which the slot learns only from its tag.
    m_slot->setLook({.size = m_slot->size(), .inner = kIconSize, .frame = fmt::format("pet_equip_slot{}.png", slot())});
    setEquipItem(m_item ? &*m_item : nullptr);
}

void QNEquipCellCCB::setEquipItem(const protocol::ItemData* item) {
    m_item = item && item->identifyid() > 0 ? std::optional(*item) : std::nullopt;
    m_slot->setThing(m_item ? Thing::ofItem(*m_item) : Thing{});
    m_equiplevel->setVisible(false);
    m_equipname->setText(hasSlot() ? QNLocalizeManager::sharedInstance().getEquipPartName(slot()) : std::string());
    if (!m_item) return;

    if (const model::ModelItem* record = staticData().selectItemData(m_item->modelid())) {
        m_equipname->setText(record->name());
    }
    m_equiplevel->setVisible(true);
    m_equiplevel->setText(text("Equip.Upgrade.UpLevel", m_item->upgradelvl()));
}

void QNEquipCellCCB::setSelected(bool selected) {
    m_selected = selected;
    if (m_mark) m_mark->removeFromParent();
    m_mark = nullptr;
    if (!selected) return;
    const Rect box = m_slot->boundingBox();
    if (auto* mark =
            create<NineSlice>(kMarkPicture, Size{box.size.width + kMarkMargin, box.size.height + kMarkMargin})) {
        mark->setPosition(box.center());
        m_mark = addChild(mark, kMarkZ);
    }
}

}  // namespace qan
