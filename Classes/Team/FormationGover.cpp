/*
 * Adds up the gover force of a team, as it stands or as it would be with a pet put into a slot.
 * Codes that are not pet ids cost nothing.
 */
#include "Team/FormationGover.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Data/QNDataManager.h"
#include "Data/QNUnitCodes.h"
#include "ModelPet.pb.h"
#include "PBFormation.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"

namespace qan {

int goverForceAfterPutting(std::span<const int> slots, int petId, int slot, const std::function<int(int)>& costOf) {
    std::vector<int> team(slots.begin(), slots.end());
    if (slot >= 0 && slot < std::ssize(team)) {
        // In a team a, b, c, putting c into slot 0 gives c, b, a and the same sum; putting d there
        // gives d, b, c without a. A slot out of range changes nothing.
        const auto from = std::ranges::find(team, petId);
        if (from != team.end()) *from = team[slot];
        team[slot] = petId;
    }
    int sum = 0;
    for (const int code : team) {
        if (isPetId(code)) sum += costOf(code);
    }
    return sum;
}

int goverOfPet(int petId) {
    const std::optional<protocol::PetData> pet = playerData().pet(petId);
    const model::ConfigData* step = pet ? staticData().selectPetConfig(pet->star(), pet->quality()) : nullptr;
    return step ? step->goverforce() : 0;
}

int formationGover() {
    const auto& formations = playerData().snapshot().formations();
    int sum = 0;
    if (formations.empty()) return sum;
    for (const int code : formations[0].petid()) {
        if (isPetId(code)) sum += goverOfPet(code);
    }
    return sum;
}

}  // namespace qan
