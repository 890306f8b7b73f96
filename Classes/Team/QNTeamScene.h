#pragma once

#include <functional>

#include "Team/QNTeamCCBNode.h"
#include "UI/QNSceneLayer.h"
#include "widgets/DragAndDrop.h"

namespace qan {

class QNPetsList;

/// The formation screen: the hero and up to four pets on a 3 x 3 grid, dragged between slots or picked for a slot
/// from the roster, with the team's figures, the hero's postures and the bonds' buffs. The server decides every
/// change; the screen draws what the record holds once it has applied the reply.
///
///     openScreen(QNScreenId::Team);
///
/// The raid's variant sets the team before an attack: its button begins the battle, closing the screen first, and it
/// lets no tap through while the team is full.
class QNTeamScene : public QNSceneLayer {
public:
    QNTeamScene() : QNSceneLayer(kFrame) {}
    explicit QNTeamScene(std::function<void()> onBeginBattle)
        : QNSceneLayer(kFrame), m_onBeginBattle(std::move(onBeginBattle)) {}
    bool init() override;
    void onEnter() override;

    QNTeamCCBNode& formation() const { return *m_node; }
    DragAndDrop& dragging() const { return *m_drag; }
    /// The slot that a tap has opened, or -1.
    int selectedSlot() const { return m_selectedSlot; }

private:
    /// A tap on a slot, which opens the roster for it or says why not.
    void petSlotClickNotify(int slot);
    void refreshFormation();
    /// Draws a slot from its value in the formation: locked, empty, the hero or a pet's id.
    void setSlotValue(int slot, int value);
    void updatePowerSpeed();
    /// Whether the team has the gover force for the pet in the slot; says why not when it has not.
    bool checkGover(int petId, int slot) const;
    int slotOf(const Node& node) const;
    bool dropOnSlot(Node& picture, Node& target);
    void openPicker(int slot);
    /// The roster's formation button for the slot opened: up puts the pet in, or changes places; down takes it out.
    void QNPetsListPetUpDownNotify(int petId, bool up);
    void requestFormationChange(int petId, int newSlot, std::function<void()> done);
    void addBeginBattle();

    static const QNScreenFrame kFrame;
    RefPtr<QNTeamCCBNode> m_node;
    RefPtr<DragAndDrop> m_drag;
    WeakPtr<QNPetsList> m_picker;
    int m_selectedSlot = -1;
    std::function<void()> m_onBeginBattle;
};

}  // namespace qan
