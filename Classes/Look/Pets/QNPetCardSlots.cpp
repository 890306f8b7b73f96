/*
 * Builds the overlays that lay a unit's equipment or fates over its card as a grid of tappable
 * slots. The shared base's init dresses the overlay, sets the button at the bottom and gives the
 * slots the space that is left, so it has to run before a setter fills them. setEquips and setFate
 * then clear that area and build new cells, so a cell pointer does not outlive the next call. Taps
 * go out through the listener, which may be null. setReadOnly has to come before setEquips, which
 * reads the flag while it builds.
 */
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
#include "UI/ButtonTitle.h"
#include "UI/StandardButton.h"
#include "UI/Toasts.h"
#include "render/FrameCache.h"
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
/// As a button's, so that the slot takes the tap rather than the carousel under it.
constexpr int kSlotTouchPriority = 0;
/// Level with the icon and laid before it, so that an item that fills the slot covers the mark.
constexpr int kAddMarkZ = 0;

// The inner square is derived from the frame's width alone: a frame 100 wide at scale 0.8 gives
// (100 - 12) * 0.8 = 70.4 a side. A missing frame gives a zero size and a negative inner side,
// which is harmless because init refuses such a cell.
QNSlotLook lookOf(const std::string& frame, float scale) {
    const SpriteFrame* picture = FrameCache::sharedInstance().find(frame);
    const Size size = picture ? picture->size() : Size{};
    const float inner = (size.width - kIconMargin) * scale;
    return {.size = size * scale, .inner = {inner, inner}, .frame = frame};
}

/// The icon of an item or a fate, or 0.
int iconIdOf(const Thing& thing) {
    // An id without a model gives 0, the same as an empty slot, so callers need no check of their
    // own.
    if (thing.kind == ThingKind::Item) {
        const auto* model = staticData().selectItemData(thing.id);
        return model ? model->iconid() : 0;
    }
    if (thing.kind == ThingKind::Fate) {
        const auto* model = staticData().selectFateData(thing.id);
        return model ? model->iconid() : 0;
    }
    return 0;
}

}  // namespace

QNPetCardSlotCell::QNPetCardSlotCell(int index, const std::string& frame, float scale, std::function<void(int)> tapped)
    : QNThingSlot(lookOf(frame, scale)),
      m_index(index),
      m_scale(scale),
      m_hasFrame(FrameCache::sharedInstance().find(frame) != nullptr) {
    // The callback gets the slot's index, so one handler can serve a whole overlay and tell the
    // slots apart.
    onTap([this, tapped = std::move(tapped)] { tapped(m_index); });
}

bool QNPetCardSlotCell::init() {
    // A false return makes creation yield null, which is why the overlays test the cell before
    // they place it.
    if (!QNThingSlot::init() || !m_hasFrame) return false;
    setTouchPriority(kSlotTouchPriority);
    m_addMark = addChild(create<Sprite>("pet_btn3.png"), kAddMarkZ);
    m_addMark->setScale(kAddMarkScale * m_scale);
    // Anchored by its upper right corner, so the inset is measured from the slot's own corner. At
    // scale 0.8 the mark sits 8 in from both edges.
    m_addMark->setAnchor({1, 1});
    m_addMark->setPosition(Vec2(size().width, size().height) - Vec2{kAddMarkInset, kAddMarkInset} * m_scale);
    return true;
}

void QNPetCardSlotCell::showThing() {
    // The slots' own sheet lets a card's eight be drawn at once; an icon that it lacks is a picture of its own.
    SpriteFrame* sheet = FrameCache::sharedInstance().find(fmt::format("slot_item{}.png", iconIdOf(thing())));
    // A locked slot goes to the base class even if the sheet has a picture, and so does an icon
    // that the sheet lacks.
    if (!sheet || isLocked()) return QNThingSlot::showThing();
    setItemImage(create<Sprite>(sheet));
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
    // What is left after the title band, the button and a gap above and below it. With a height of
    // 600 and a button of 60 this is 600 - 80 - 40 - 60 = 420, and the area starts at 600 - 80 -
    // 420 = 100, which is 20 above the button's top.
    m_container->setSize({size().width, size().height - 2 * kTitleBelowTop - kButtonAbove * 2 - buttonHeight});
    m_container->setPosition({0, size().height - 2 * kTitleBelowTop - m_container->size().height});
    return true;
}

void QNPetCardSlots::setReadOnly(bool readOnly) {
    // Kept for setEquips, which hides the add marks as it builds; cells that already stand are not
    // changed. The button exists only after init.
    m_readOnly = readOnly;
    m_button->setVisible(!readOnly);
}

Node* QNPetCardSlots::getCell(int index) const {
    return childByTag(index + kCellTagBase);
}

void QNPetCardSlots::placeInGrid(Node& slot, int index, float width) const {
    const Size area = m_container->size();
    const float rowHeight = area.height / kRowsOfSlots;
    // Even indices take the left column, centred on a third of the width, and odd ones the right,
    // on two thirds. Rows count down from the top: index 5 is in the right column with its bottom
    // edge three row heights below the top, and index 7 reaches the bottom of the area.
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
    // The position in the list is the equipment part: it picks the frame, the bag count and the
    // index that the listener gets.
    for (int part = 0; part < equips.size(); ++part) {
        auto* cell = create<QNPetCardEquipCell>(part, fmt::format("pet_equip_slot{}.png", part), 1.0f,
                                                [listener = m_listener](int tapped) {
                                                    if (listener) listener->onEquipCellClick(tapped);
                                                    // The tutorial is told after the listener has
                                                    // handled the tap.
                                                    if (tapped == kLastSlot)
                                                        guideManager().refUITriggered(kLastSlotTag);
                                                });
        if (!cell) continue;
        placeInGrid(*cell, part, cell->size().width);
        // An entry whose item model is unknown counts as an empty slot. Its mark then shows only
        // if the bag holds something for that part.
        if (QNDataHelper::getItemModel(equips[part].modelid())) {
            cell->setThing(Thing::ofItem(equips[part]));
        } else {
            cell->setAddIconVisible(playerData().getEquipPartsInBagCount(part) > 0);
        }
        // The marks count the viewer's bag, which has nothing to give to another player's unit.
        if (m_readOnly) cell->setAddIconVisible(false);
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
    // Integer division, so a part of ten levels opens nothing: level 35 opens slots 0 to 2, and
    // slot 3 answers a tap with (3 + 1) * 10 = 40. Below level 10 every slot is locked.
    const int open = level / kLevelsPerFateSlot;
    for (int slot = 0; slot < fates.size(); ++slot) {
        QNPetCardSlotCell* cell = nullptr;
        if (slot < open) {
            cell = create<QNPetCardFateCell>(slot, "pet_btn2.png", kFateSlotScale, [listener = m_listener](int tapped) {
                if (listener) listener->onFateCellClick(tapped);
            });
            if (!cell) continue;
            const PBFateData& fate = fates[slot];
            // A slot is filled only if the fate has a positive identifyid and a known model.
            // Otherwise it stays open and empty, with the add mark that init gave it.
            if (fate.identifyid() > 0 && staticData().selectFateData(fate.modelid()))
                cell->setThing(Thing::ofFate(fate));
            // Only an open last slot gets the tag, which takes level 80.
            if (slot == kLastSlot) cell->setTag(kLastSlotTag);
        } else {
            // A locked slot says when it opens.
            cell = create<QNPetCardFateCell>(slot, "pet_btn2.png", kFateSlotScale, [](int tapped) {
                showPopInfo(text("PetList.FateSlotLocked", (tapped + 1) * kLevelsPerFateSlot));
            });
            if (!cell) continue;
            cell->setAddIconVisible(false);
            cell->setLocked(true);
        }
        placeInGrid(*cell, slot, cell->size().width);
        slotArea()->addChild(cell);
    }
}

}  // namespace qan
