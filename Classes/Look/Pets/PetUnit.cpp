/*
 * Brings the hero and the pets into one view and words their values for the panels. The view holds
 * references, so it must not outlive the record or be kept across its replacement.
 */
#include "Pets/PetUnit.h"

#include <ranges>

#include "Localize/Text.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"

namespace qan {
namespace {

using namespace protocol;

constexpr const char* kCareerKeys[] = {"Common.Warrior", "Common.Assassin", "Common.Wizard",
                                       "Common.JYS",     "Common.XLS",      "Common.JNS"};

}  // namespace

QNUnitView unitOf(const PetData& pet) {
    return {pet.id(), pet.level(), pet.attrs(), pet.additionalattrs(), pet.equips(), pet.fatesonbody()};
}

QNUnitView unitOf(const MsgPlayerLoginResponse& hero) {
    return {kHeroTargetId, hero.level(), hero.attrs(), hero.additionalattrs(), hero.equips(), hero.fatesonbody()};
}

const PostureData* currentPosture(const MsgPlayerLoginResponse& hero) {
    // Runs from the back, so the last posture marked as current wins.
    for (const PostureData& posture : std::views::reverse(hero.posturedata())) {
        if (posture.current()) return &posture;
    }
    return nullptr;
}

std::string attributeText(const QNUnitView& unit, uint8_t attribute) {
    const bool attack = attribute == kPropPowerAtk || attribute == kPropMagicAtk;
    const bool fights = getPropValue(unit.attrs, kPropPowerAtk) > 0 || getPropValue(unit.attrs, kPropMagicAtk) > 0;
    // With attacks of 120 and 0 the panels show "120" and "0"; with 0 and 0 both show "-". Other
    // attributes show their number even when it is 0.
    return attack && !fights ? "-" : std::to_string(getPropValue(unit.attrs, attribute));
}

std::string careerName(int career) {
    if (career < 0 || career >= static_cast<int>(std::size(kCareerKeys))) return {};
    return text(kCareerKeys[career]);
}

}  // namespace qan
