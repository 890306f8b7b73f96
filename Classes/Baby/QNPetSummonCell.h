#pragma once

#include <functional>

#include "PBPet.pb.h"
#include "layout/LayoutBinder.h"
#include "scene/Node.h"

namespace qan {

class CharMapLabel;
class QNPetNode;

/// One card of a ten-pet summon, "ccbi/pet_summon_cell.ccbi": the pet's head in its quality's border, and its stars.
/// A tap tells whoever shows it, who opens the pet's detail.
class QNPetSummonCell : public Node, public LayoutOwner {
public:
    static QNPetSummonCell* readNode();

    /// Keeps a copy: the player's record may be rewritten while the card is on show.
    void setPetInfo(const protocol::PetData& pet);
    const protocol::PetData& pet() const { return m_pet; }
    void onTap(std::function<void(const protocol::PetData&)> tap);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    protocol::PetData m_pet;
    RefPtr<QNPetNode> m_icon;
    RefPtr<CharMapLabel> m_starNum;
    RefPtr<Node> m_petCT;
};

}  // namespace qan
