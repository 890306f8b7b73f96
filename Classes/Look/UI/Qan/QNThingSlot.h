#pragma once

#include <string>

#include "Data/Thing.h"
#include "Widgets/VQXItemNode.h"
#include "layout/LayoutBinder.h"

namespace qan {

/// How a slot is drawn.
struct QNSlotLook {
    Size size{90, 90};
    /// The box that the icon fills; empty for three quarters of the size.
    Size inner;
    /// A nine-slice frame; empty for the frame of the thing's quality.
    std::string frame;
    /// The frame while selected; empty for a glow over the slot.
    std::string selectedFrame;
};

/// A slot that shows one thing: its frame, its icon and its count, or the empty or the locked look, with a mark while
/// it is selected. A tap describes the thing beside the slot, unless the screen gives it another with `onTap`.
///
///     auto* slot = create<QNThingSlot>(QNSlotLook{.size = {80, 80}, .frame = "pet_btn2.png"});
///     slot->setThing(Thing::ofPrize(prize));
///
/// A layout places one as `<Layer class="QNThingSlot" size="96 96" frame="pet_btn2.png" inner="72"/>`; `priority`
/// makes it claim its touches as a button does, for a slot on a board that swallows the touches below it.
class QNThingSlot : public VQXItemNode, public LayoutOwner {
public:
    QNThingSlot() : QNThingSlot(QNSlotLook{}) {}
    explicit QNThingSlot(QNSlotLook look);
    QNThingSlot(const Thing& thing, QNSlotLook look) : QNThingSlot(std::move(look)) { setThing(thing); }

    /// The empty thing, or one of an unknown model, gives the empty look. A count shows when it is above 1.
    void setThing(const Thing& thing);
    const Thing& thing() const { return m_thing; }
    /// Draws the slot anew in another look, as a list does that shows things of several looks in the same slots.
    void setLook(QNSlotLook look);
    /// Shows the lock in place of the frame and the thing.
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    /// The thing's detail, from the middle of the slot. A locked slot has none.
    void openDetail() const;

    /// Claims the touches that begin on it, at that priority.
    void setTouchPriority(int priority);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

protected:
    /// For the faces whose callers give them their borders and marks: the slot draws no frame or glow of its own, and
    /// a tap only reports to `m_call`.
    struct Unframed {};
    explicit QNThingSlot(Unframed);
    /// For the faces that are lines of a board: the slot is placed by its anchor, from the lower left corner at first,
    /// as any plain node is.
    struct Line {};
    explicit QNThingSlot(Line);

    /// What the icon and the count show; a face may show less.
    virtual void showThing();

private:
    void drawFrame();

    QNSlotLook m_look;
    bool m_framed = true;
    Thing m_thing;
    bool m_locked = false;
    bool m_selected = false;
    int m_touchPriority = 0;
    RefPtr<Node> m_lock;
    RefPtr<Node> m_glow;
};

/// The one chosen among slots that a layout places, as `QNChoice::One` is among a table's rows: the chosen slot shows
/// its mark, and the one chosen before loses it.
///
///     slot->onTap([this, slot] { m_prizeChoice.choose(slot); showThingDetail(slot->thing()); });
class QNSlotChoice {
public:
    /// Null leaves none chosen.
    void choose(QNThingSlot* slot);
    void clear() { choose(nullptr); }
    QNThingSlot* chosen() const { return m_chosen.get(); }

private:
    RefPtr<QNThingSlot> m_chosen;
};

}  // namespace qan
