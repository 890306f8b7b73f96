#pragma once

#include <functional>
#include <string>

#include "PBForward.h"
#include "UI/QNLayer.h"
#include "UI/Qan/QNThingSlot.h"

namespace qan {

class Button;
class QNPetCardListener;

/// One slot of the equipment or fate overlay: a thing slot in the slot's frame, with an add mark, and the icon of
/// what it holds. It claims its touches as a button does, so that a tap on it does not also turn the carousel.
class QNPetCardSlotCell : public QNThingSlot {
public:
    /// The slot takes the size of its frame at that scale.
    QNPetCardSlotCell(int index, const std::string& frame, float scale, std::function<void(int index)> onTap);

    /// Fails when the slot's frame is missing, since the slot takes its size from it.
    bool init() override;
    int index() const { return m_index; }
    void setAddIconVisible(bool visible);
    bool isAddIconVisible() const;

protected:
    void showThing() override;

private:
    int m_index;
    float m_scale;
    bool m_hasFrame;
    RefPtr<Sprite> m_addMark;
};

/// The equipment overlay's slots and the fate overlay's are the same slot, in the frames that each overlay gives.
using QNPetCardEquipCell = QNPetCardSlotCell;
using QNPetCardFateCell = QNPetCardSlotCell;

/// What the two slot overlays share: the title, the button beneath and the area that holds the slots, all centred on
/// the big card.
class QNPetCardSlots : public QNLayer {
public:
    QNPetCardSlots(QNPetCardListener* listener, std::string titleKey, std::string buttonKey);

    bool init() override;
    /// The child with tag i + 10, kept for callers of old; the slots are not tagged so.
    Node* getCell(int index) const;
    Node* slotArea() const { return m_container.get(); }
    /// Another player's slots, which the viewer can look at but not change: no button, and no add marks.
    void setReadOnly(bool readOnly);

protected:
    virtual void onOnceButtonClick() = 0;
    /// Places a slot of the two-column grid; the slot is as wide as `width`.
    void placeInGrid(Node& slot, int index, float width) const;

    QNPetCardListener* m_listener;
    bool m_readOnly = false;

private:
    std::string m_titleKey;
    std::string m_buttonKey;
    RefPtr<Button> m_button;
    RefPtr<Node> m_container;
};

/// The overlay of a card with the unit's eight equipment slots and a button that equips it at once.
class QNPetCardEquip : public QNPetCardSlots {
public:
    explicit QNPetCardEquip(QNPetCardListener* listener);
    void setEquips(const MessageList<protocol::ItemData>& equips);

private:
    void onOnceButtonClick() override;
};

/// The overlay of a card with the unit's fate slots, of which one opens every ten levels, and the fate exchange.
class QNPetCardFate : public QNPetCardSlots {
public:
    explicit QNPetCardFate(QNPetCardListener* listener);
    void setFate(const MessageList<protocol::PBFateData>& fates, int level);

private:
    void onOnceButtonClick() override;
};

}  // namespace qan
