#include "Equipt/QNEquipCellCCB.h"

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Data/Thing.h"
#include "Localize/QNLocalizeManager.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "Resources/Icons.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kIconWidth = 66;
constexpr int kIconZ = 4;
constexpr int kMarkZ = -1;
/// The selection's glow stands out this far around the slot.
constexpr float kMarkMargin = 20;
constexpr const char* kMarkPicture = "ui_item_hl.png";

}  // namespace

void QNEquipCellCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_button", m_button);
    layout.require("m_equipname", m_equipname);
    layout.require("m_equiplevel", m_equiplevel);
}

void QNEquipCellCCB::onEnter() {
    QNLayer::onEnter();
    // A slot that no card has tagged, as the layout alone, keeps the frame of its layout.
    if (m_decorated || !hasSlot()) return;
    m_decorated = true;
    // Each part has its own frame, which the slot learns only from its tag.
    const std::string frame = fmt::format("pet_equip_slot{}.png", slot());
    for (const ButtonState state : {ButtonState::Normal, ButtonState::Highlighted, ButtonState::Disabled}) {
        m_button->setBackground(create<NineSlice>(frame, m_button->size()), state);
    }
    m_button->setZoomOnTouchDown(false);
    m_button->onTap([this] {
        if (m_tapped) m_tapped();
    });
    if (!m_item) setEquipItem(nullptr);
}

void QNEquipCellCCB::setEquipItem(const protocol::ItemData* item) {
    m_item = item && item->identifyid() > 0 ? std::optional(*item) : std::nullopt;
    if (m_icon) m_icon->removeFromParent();
    m_icon = nullptr;
    m_equiplevel->setVisible(false);
    m_equipname->setText(hasSlot() ? QNLocalizeManager::sharedInstance().getEquipPartName(slot()) : std::string());
    if (!m_item) return;

    const std::string picture = getThingIcon(Thing::ofItem(*m_item));
    if (auto* icon = picture.empty() ? nullptr : create<Sprite>(picture)) {
        icon->setScale(kIconWidth / icon->size().width);
        icon->setPosition(m_button->size().center());
        m_icon = m_button->addChild(icon, kIconZ);
    }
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
    const Size size = m_button->size();
    if (auto* mark = create<NineSlice>(kMarkPicture, Size{size.width + kMarkMargin, size.height + kMarkMargin})) {
        mark->setPosition(m_button->position());
        m_mark = addChild(mark, kMarkZ);
    }
}

}  // namespace qan
