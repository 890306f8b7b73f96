#include "Pets/QNPetCardSlots.h"

#include <fmt/format.h>

#include "Data/QNDataHelper.h"
#include "Data/QNDataManager.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "Pets/CardOverlay.h"
#include "Pets/PetListeners.h"
#include "Resources/Icons.h"
#include "UI/ButtonTitle.h"
#include "UI/StandardButton.h"
#include "UI/Toasts.h"
#include "render/FrameCache.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

/// The title stands this far below the top, and the slots as far below it.
constexpr float kTitleBelowTop = 40;
constexpr float kButtonAbove = 20;
constexpr float kButtonTitleScale = 0.6f;
constexpr float kRowsOfSlots = 4;
constexpr float kIconMargin = 12;
constexpr float kAddMarkScale = 0.6f;
constexpr float kAddMarkInset = 10;
constexpr float kFateSlotScale = 0.8f;
/// By which the tutorial points at the last slot.
constexpr int kLastSlotTag = 529;
constexpr int kLastSlot = 7;
constexpr int kLevelsPerFateSlot = 10;
constexpr int kCellTagBase = 10;

}  // namespace

QNPetCardSlotCell::QNPetCardSlotCell(int index, Look look, std::function<void(int)> onTap)
    : m_index(index), m_look(std::move(look)), m_onTap(std::move(onTap)) {}

bool QNPetCardSlotCell::init() {
    if (!Node::init()) return false;
    const SpriteFrame* frame = FrameCache::sharedInstance().find(m_look.frame);
    if (!frame) return false;
    setSize(frame->size());
    m_button = addChild(create<Button>());
    m_button->setBackground(create<NineSlice>(m_look.frame, size()));
    m_button->setSize(size());
    m_button->setAnchor({0, 0});
    m_button->setZoomOnTouchDown(m_look.zooms);
    m_button->onTap([this] { m_onTap(m_index); });
    m_addMark = addChild(create<Sprite>("pet_btn3.png"));
    m_addMark->setScale(kAddMarkScale);
    m_addMark->setAnchor({1, 1});
    m_addMark->setPosition(Vec2(size().width, size().height) - Vec2{kAddMarkInset, kAddMarkInset});
    return true;
}

void QNPetCardSlotCell::setEquipIndex(int iconId) {
    if (m_icon) m_icon->removeFromParent();
    // The slots' own sheet lets a card's eight be drawn at once; an icon that it lacks is a picture of its own.
    SpriteFrame* slotFrame = FrameCache::sharedInstance().find(fmt::format("slot_item{}.png", iconId));
    m_icon = addChild(slotFrame ? create<Sprite>(slotFrame) : create<Sprite>(getItemFilename(iconId)), 1);
    if (!m_icon) return;
    m_icon->setScale((size().width - kIconMargin) / m_icon->size().width);
    m_icon->setPosition(size().center());
}

void QNPetCardSlotCell::setAddIconVisible(bool visible) {
    m_addMark->setVisible(visible);
}

bool QNPetCardSlotCell::isAddIconVisible() const {
    return m_addMark->isVisible();
}

QNPetCardSlots::QNPetCardSlots(QNPetCardListener* listener, std::string titleKey, std::string buttonKey)
    : m_listener(listener), m_titleKey(std::move(titleKey)), m_buttonKey(std::move(buttonKey)) {}

bool QNPetCardSlots::init() {
    if (!QNLayer::init()) return false;
    dressCardOverlay(*this, m_titleKey);

    m_button = addChild(createButton(QNButtonType::Orange, text(m_buttonKey), QNButtonSize::Medium));
    m_button->setAnchor({0.5f, 0});
    m_button->setPosition({size().width / 2, kButtonAbove});
    modifyControlButton(*m_button, "fonts/Font_UI.fnt", kButtonTitleScale);
    m_button->onTap([this] { onOnceButtonClick(); });

    const float buttonHeight = m_button->size().height;
    m_container = addChild(create<Node>());
    m_container->setSize({size().width, size().height - 2 * kTitleBelowTop - kButtonAbove * 2 - buttonHeight});
    m_container->setPosition({0, size().height - 2 * kTitleBelowTop - m_container->size().height});
    return true;
}

Node* QNPetCardSlots::getCell(int index) const {
    return childByTag(index + kCellTagBase);
}

void QNPetCardSlots::placeInGrid(Node& slot, int index, float width) const {
    const Size area = m_container->size();
    const float rowHeight = area.height / kRowsOfSlots;
    const float column = index % 2 == 0 ? area.width / 3 : 2 * area.width / 3;
    slot.setPosition({column - width / 2, area.height - static_cast<float>(index / 2 + 1) * rowHeight});
}

QNPetCardEquip::QNPetCardEquip(QNPetCardListener* listener)
    : QNPetCardSlots(listener, "PetList.Equip", "PetList.EquipAtOnce") {}

void QNPetCardEquip::onOnceButtonClick() {
    if (m_listener) m_listener->onEquipAtoneceClick();
}

void QNPetCardEquip::setEquips(const MessageList<ItemData>& equips) {
    slotArea()->removeAllChildren();
    for (int part = 0; part < equips.size(); ++part) {
        const QNPetCardSlotCell::Look look{fmt::format("pet_equip_slot{}.png", part)};
        auto* cell = create<QNPetCardSlotCell>(part, look, [listener = m_listener](int tapped) {
            if (listener) listener->onEquipCellClick(tapped);
            if (tapped == kLastSlot) guideManager().refUITriggered(kLastSlotTag);
        });
        if (!cell) continue;
        placeInGrid(*cell, part, cell->size().width);
        if (const auto* model = QNDataHelper::getItemModel(equips[part].modelid())) {
            cell->setEquipIndex(model->iconid());
        } else {
            cell->setAddIconVisible(playerData().getEquipPartsInBagCount(part) > 0);
        }
        if (part == kLastSlot) cell->setTag(kLastSlotTag);
        slotArea()->addChild(cell);
    }
}

QNPetCardFate::QNPetCardFate(QNPetCardListener* listener)
    : QNPetCardSlots(listener, "Main.Fate", "Main.FateExchange") {}

void QNPetCardFate::onOnceButtonClick() {
    if (m_listener) m_listener->onEquipExchangeClick();
}

void QNPetCardFate::setFate(const MessageList<PBFateData>& fates, int level) {
    slotArea()->removeAllChildren();
    const int open = level / kLevelsPerFateSlot;
    for (int slot = 0; slot < fates.size(); ++slot) {
        QNPetCardSlotCell* cell = nullptr;
        if (slot < open) {
            cell = create<QNPetCardSlotCell>(slot, QNPetCardSlotCell::Look{"pet_btn2.png", true},
                                             [listener = m_listener](int tapped) {
                                                 if (listener) listener->onFateCellClick(tapped);
                                             });
            if (!cell) continue;
            const PBFateData& fate = fates[slot];
            const auto* model = fate.identifyid() > 0 ? staticData().selectFateData(fate.modelid()) : nullptr;
            if (model) cell->setEquipIndex(model->iconid());
            if (slot == kLastSlot) cell->setTag(kLastSlotTag);
        } else {
            // A locked slot says when it opens.
            cell = create<QNPetCardSlotCell>(slot, QNPetCardSlotCell::Look{"pet_itemslotlocked.png"}, [](int tapped) {
                showPopInfo(text("PetList.FateSlotLocked", (tapped + 1) * kLevelsPerFateSlot));
            });
            if (!cell) continue;
            cell->setAddIconVisible(false);
            cell->setLocked(true);
        }
        cell->setScale(kFateSlotScale);
        placeInGrid(*cell, slot, cell->size().width * kFateSlotScale);
        slotArea()->addChild(cell);
    }
}

}  // namespace qan
