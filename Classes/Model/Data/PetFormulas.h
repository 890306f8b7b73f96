#pragma once

// The rules by which screens value, filter and order the player's pets.

#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

namespace qan {

class QNDatabase;

namespace protocol {
class PBPetSwallowConfig;
class PetData;
}  // namespace protocol

using OwnedPets = google::protobuf::RepeatedPtrField<protocol::PetData>;

/// What the player is choosing a pet for.
enum class PetListPurpose { Browse, Improve, Food, Evolve, AutoFood, Formation };

enum class EvolveState { Ready, LevelTooLow, MaterialMissing };

/// The experience that a pet gives when it is eaten. `swallow` is null until the server has sent it.
int calcExpProvide(const protocol::PBPetSwallowConfig* swallow, int level, int quality, int career);

EvolveState checkoutEvolveState(const QNDatabase& database, const OwnedPets& owned, const protocol::PetData& pet);

/// Pets with a higher grade are listed first.
int calcPetOrderGrade(const QNDatabase& database, const OwnedPets& owned, PetListPurpose purpose,
                      const protocol::PetData& pet);

/// Drops the pets that do not suit the purpose and orders the rest by grade.
void sortPetListDatas(const QNDatabase& database, const OwnedPets& owned, std::vector<protocol::PetData>& pets,
                      PetListPurpose purpose);

}  // namespace qan
