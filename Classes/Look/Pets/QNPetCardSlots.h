#pragma once

#include <functional>
#include <string>

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class QNPetCardListener;
class Sprite;

/// One slot of the equipment or fate overlay: a framed button with an add mark, and the icon of what it holds.
class QNPetCardSlotCell : public Node {
public:
    struct Look {
        std::string frame;
        bool zooms = false;
    };

    QNPetCardSlotCell(int index, Look look, std::function<void(int index)> onTap);

    bool init() override;
    int index() const { return m_index; }
    /// Null when the icon's picture is missing.
    void setEquipIndex(int iconId);
    void setAddIconVisible(bool visible);
    bool isAddIconVisible() const;
    /// A slot that the unit has not opened yet.
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }

private:
    int m_index;
    bool m_locked = false;
    Look m_look;
    std::function<void(int)> m_onTap;
    RefPtr<Button> m_button;
    RefPtr<Sprite> m_addMark;
    RefPtr<Sprite> m_icon;
};

/// What the two slot overlays share: the title, the button beneath and the area that holds the slots, all centred on
/// the big card.
class QNPetCardSlots : public QNLayer {
public:
    QNPetCardSlots(QNPetCardListener* listener, std::string titleKey, std::string buttonKey);

    bool init() override;
    /// The child with tag i + 10, kept for callers of old; the slots are not tagged so.
    Node* getCell(int index) const;
    Node* slotArea() const { return m_container.get(); }

protected:
    virtual void onOnceButtonClick() = 0;
    /// Places a slot of the two-column grid; the slot is as wide as `width`.
    void placeInGrid(Node& slot, int index, float width) const;

    QNPetCardListener* m_listener;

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
