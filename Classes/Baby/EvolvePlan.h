#pragma once

#include <optional>
#include <vector>

#include "Data/PetFormulas.h"

/// What evolving a pet takes and gives: the materials that its step asks for, which of the player's pets fill them,
/// and what the pet becomes. It reads the static data, and knows no screen.
namespace qan {

namespace model {
class PBPetInfo;
}

/// One kind of material that an evolution consumes: a twin of the pet at a star, or a number of book pets.
struct QNPetEvolveMaterial {
    int dataId = 0;
    /// The twin's; books of any quality serve.
    int quality = 0;
    int star = 0;
    /// The figure, and the icon, that the slots show.
    int figureId = 0;
    int need = 0;
    bool isBook = false;
};

/// What the pet's step asks for, the twin first. None for a pet at its top star, and for one whose kind or step the
/// data does not know.
std::vector<QNPetEvolveMaterial> evolveMaterials(const QNDatabase& database, const protocol::PetData& pet);

/// One slot of a material: filled by a pet that the player has; missing; or held back, for the player has one but it
/// is in the team or wears gear, which the server will not let go.
enum class QNMaterialState { Filled, Missing, Bound };

struct QNMaterialSlot {
    QNPetEvolveMaterial material;
    QNMaterialState state = QNMaterialState::Missing;
};

/// The pets chosen to be consumed, in slot order, and whether every slot has one.
struct QNMaterialChoice {
    std::vector<int> petIds;
    std::vector<QNMaterialSlot> slots;
    bool complete = true;
};

/// Takes the first pets in the player's order: any of the book's kind; twins of the same kind, quality and star, but
/// never the pet that evolves; and neither one in the team nor one that wears gear.
QNMaterialChoice chooseMaterials(const std::vector<QNPetEvolveMaterial>& materials, const OwnedPets& owned,
                                 int evolvingId);

/// The pet after its evolution, with its level line "from/to": the level that its next step starts from, and that
/// step's top.
struct QNEvolvedForm {
    const model::PBPetInfo* info = nullptr;
    int star = 0;
    int levelFrom = 0;
    int levelTo = 0;
    int hp = 0;
    int attack = 0;
};

/// None for a pet at its top star, and where the data lacks the kind, its step, the next step or the next form.
std::optional<QNEvolvedForm> evolvedForm(const QNDatabase& database, const protocol::PetData& pet);

/// Whether the pet wears any gear, which keeps it from being eaten or consumed.
bool wearsGear(const protocol::PetData& pet);

/// The attack that a card shows: physical for those that strike, magic for those that cast.
int shownAttack(const model::PBPetInfo* info, const protocol::PetData& pet);

}  // namespace qan
