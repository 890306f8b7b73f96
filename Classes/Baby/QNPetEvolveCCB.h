#pragma once

#include <array>
#include <optional>
#include <vector>

#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;
class QNPetInfoNodeCCB;
class QNSceneLayer;
class QNThingSlot;

/// The panel of the evolution screen, "ccbi/pet_evolve.ccbi": the pet that evolves beside what it becomes, the twin
/// and the books that it consumes with the player's pets filled in, and the coins that it costs. After the server has
/// evolved it, the materials run into it, a flash turns it into its new form, and the new form's card lights up.
class QNPetEvolveCCB : public QNLayer {
public:
    static constexpr int kMostMaterials = 4;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    /// Chooses the pet that evolves, as the picker would.
    void choosePet(int petId);

    /// Null while none is chosen, and when it has gone from the player's pets.
    const protocol::PetData* mainPet() const;
    /// The pets that the evolution would consume, in slot order.
    const std::vector<int>& materialIds() const { return m_materialIds; }

private:
    void openMainPicker();
    /// The pet picked to evolve.
    void QNPetsListCellSelected(QNPetsList& list, int petId);
    void updateMainPet();
    void clearEvolveMaterials();
    void evolve();
    void showEvolveEffect();
    void showEvolveResult();

    std::optional<int> m_mainId;
    std::vector<int> m_materialIds;
    /// The figures of the materials, in slot order, for the effect.
    std::vector<int> m_materialFigures;
    /// The main pet as it was when the request went out, whose figure the effect shows turning into the new one.
    std::optional<protocol::PetData> m_before;

    RefPtr<QNPetInfoNodeCCB> m_mainnode;
    RefPtr<QNPetInfoNodeCCB> m_newnode;
    RefPtr<Label> m_costCoin;
    RefPtr<Button> m_button;
    std::array<RefPtr<QNThingSlot>, kMostMaterials> m_material;
    std::array<RefPtr<Label>, kMostMaterials> m_missing;
    RefPtr<Label> m_noMaterials;
};

}  // namespace qan
