/*
 * Keeps the thing, the look and the locked and selected flags as state, and redraws the slot from
 * them. drawFrame settles the border, showThing the icon and the count, so a setter stores its
 * value before it calls them. For a slot placed by a layout, bindLayout reads the look and the
 * priority, and onLayoutLoaded then applies them.
 */
#include "UI/Qan/QNThingSlot.h"

#include "Localize/CoinText.h"
#include "Resources/Icons.h"
#include "Resources/Quality.h"
#include "UI/Qan/ThingDetail.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

constexpr float kIconShare = 0.75f;
constexpr float kGlowShare = 1.25f;
constexpr int kMarkZ = 2;
/// Below any priority that a layout gives.
constexpr int kNoPriority = 1 << 30;

Size share(Size size, float part) {
    return {size.width * part, size.height * part};
}

}  // namespace

QNThingSlot::QNThingSlot(QNSlotLook look) : m_look(std::move(look)) {
    setSize(m_look.size);
    // The default tap action; the cast relies on this action being called with a slot of this
    // class.
    m_call = [](VQXItemNode& slot) { static_cast<const QNThingSlot&>(slot).openDetail(); };
    drawFrame();
}

// With m_framed false, drawFrame returns at once and setSelected adds no glow, so borders and
// marks are left to the derived face.
QNThingSlot::QNThingSlot(Unframed) : m_framed(false) {}

QNThingSlot::QNThingSlot(Line) : QNThingSlot(Unframed{}) {
    setSize({});
    setAnchor({});
    setIgnoresAnchor(false);
}

void QNThingSlot::setThing(const Thing& thing) {
    m_thing = thing;
    drawFrame();
    showThing();
}

void QNThingSlot::setLook(QNSlotLook look) {
    m_look = std::move(look);
    setSize(m_look.size);
    drawFrame();
    showThing();
}

void QNThingSlot::showThing() {
    const std::string icon = m_locked ? "" : getThingIcon(m_thing);
    setItemImage(icon.empty() ? nullptr : create<Sprite>(icon));
    const bool counted = itemImage() && m_thing.count > 1;
    if (counted) {
        setItemCount(m_thing.kind == ThingKind::Coins ? convertCoinNumber(m_thing.count)
                                                      : std::to_string(m_thing.count));
    }
    // The label outlives a change of thing, so it is hidden here: a slot going from 5 pieces to 1
    // would otherwise still show the 5.
    if (countLabel()) countLabel()->setVisible(counted);
}

void QNThingSlot::drawFrame() {
    if (!m_framed) return;
    // With no inner width given, a slot of 90 by 90 gets an icon box of 67.5 by 67.5.
    const Size inner = m_look.inner.width > 0 ? m_look.inner : share(m_look.size, kIconShare);
    std::string frame = m_look.frame.empty() ? getPetQualityBorder(m_thing.quality).icon : m_look.frame;
    // The selected frame wins over both the look's own frame and the quality's.
    if (m_selected && !m_look.selectedFrame.empty()) frame = m_look.selectedFrame;
    setBorder(create<NineSlice>(frame), m_look.size, inner);
    // The hero is of no quality, so it stands in no quality's frame.
    const bool unframed = m_look.frame.empty() && m_thing.kind == ThingKind::Hero;
    if (border()) border()->setVisible(!m_locked && !unframed);
}

void QNThingSlot::setLocked(bool locked) {
    // The exchange stores the new value and compares the old one, so a repeated call neither
    // redraws nor adds a second lock.
    if (std::exchange(m_locked, locked) == locked) return;
    removeChild(std::exchange(m_lock, nullptr));
    if (locked) {
        m_lock = addChild(create<Sprite>("pet_itemslotlocked.png"), kMarkZ);
        if (m_lock) {
            m_lock->setSize(size());
            m_lock->setPosition(size().center());
        }
    }
    drawFrame();
    showThing();
}

void QNThingSlot::setSelected(bool selected) {
    if (std::exchange(m_selected, selected) == selected) return;
    removeChild(std::exchange(m_glow, nullptr));
    // A look with a selectedFrame needs no glow: drawFrame below swaps the border instead.
    if (selected && m_framed && m_look.selectedFrame.empty()) {
        m_glow = addChild(create<NineSlice>("ui_item_hl.png", share(size(), kGlowShare)), kMarkZ);
        if (m_glow) m_glow->setPosition(size().center());
    }
    drawFrame();
}

void QNThingSlot::openDetail() const {
    if (!m_locked) showThingDetail(m_thing, worldBox().center());
}

void QNThingSlot::setTouchPriority(int priority) {
    claimTouchesAt(priority);
}

void QNThingSlot::bindLayout(LayoutBinder& layout) {
    layout.property("frame", m_look.frame);
    layout.property("selectedFrame", m_look.selectedFrame);
    layout.property("inner", m_look.inner.width);
    // A value no layout gives, so that onLayoutLoaded can tell whether a priority was set; without
    // one, no touches are claimed there.
    m_touchPriority = kNoPriority;
    layout.property("priority", m_touchPriority);
}

void QNThingSlot::onLayoutLoaded() {
    m_look.size = size();
    // The layout gives one number for a square box: 72 becomes 72 by 72. A width of 0 leaves
    // drawFrame to take its share of the size.
    m_look.inner.height = m_look.inner.width;
    if (m_touchPriority != kNoPriority) setTouchPriority(m_touchPriority);
    drawFrame();
}

void QNSlotChoice::choose(QNThingSlot* slot) {
    // The old mark goes before the new one comes, so choosing the same slot again leaves it
    // selected.
    if (m_chosen) m_chosen->setSelected(false);
    m_chosen = slot;
    if (m_chosen) m_chosen->setSelected(true);
}

}  // namespace qan
