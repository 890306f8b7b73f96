#pragma once

#include <functional>

#include "PBForward.h"
#include "core/Color.h"
#include "layout/LayoutBinder.h"
#include "scene/Node.h"

namespace qan {

class Button;
class Label;
class QNPetCardCCB;

/// A pet's small card with its level line, health and attack, "ccbi/pet_info_node.ccbi". The evolution screen shows
/// two: the pet that evolves, and what it becomes. Its frame takes a tap when the screen gives it one.
class QNPetInfoNodeCCB : public Node, public LayoutOwner {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    void onFrameTap(std::function<void()> tap);
    /// The node of the pet that evolves: its card is plain, without the evolution's marks.
    void setMainNode(bool main) { m_isMain = main; }
    void setLevelColor(Color color);
    /// Dashes in every line, and no card.
    void resetInfo();
    /// The pet as it is; null resets.
    void showPetData(const protocol::PetData* pet);
    /// The pet as its evolution would make it; a pet that cannot evolve, or whose next step the data lacks, resets.
    void showEvolveToPetData(const protocol::PetData* pet);
    bool showsPet() const;

private:
    QNPetCardCCB* card();
    void showAttackCaption(const model::PBPetInfo* info);

    bool m_isMain = false;
    RefPtr<QNPetCardCCB> m_card;
    RefPtr<Label> m_orgLv;
    RefPtr<Label> m_orgHp;
    RefPtr<Label> m_orgphAtk;
    /// Reads Magic for a pet that fights with magic.
    RefPtr<Label> m_atkCaption;
    RefPtr<Button> m_mainChoose;
    RefPtr<Node> m_cardnode;
    RefPtr<Label> m_empty;
};

}  // namespace qan
