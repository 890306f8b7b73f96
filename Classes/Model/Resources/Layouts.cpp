/*
 * Builds the paths of figure layouts and hero pictures from ids, postures and genders. Pets fall
 * back to the first pet when their file is absent, whereas heroes are checked only for a known
 * posture, not for an existing file.
 */
#include "Resources/Layouts.h"

#include <iterator>

#include "Data/QNDataManager.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "core/Log.h"
#include "io/Files.h"

namespace qan {

void detail::logWrongLayoutClass(const std::string& path) {
    log::error("{}: the root is not of the class that the code expects", path);
}

std::string getPetCCB(int ccbId) {
    const std::string path = fmt::format("ccbi/pet{}.ccbi", ccbId);
    if (Files::sharedInstance().exists(path)) return path;
    log::warn("QNResourceManager::readPetNode {} pet is not found.", ccbId);
    return "ccbi/pet1.ccbi";
}

namespace {

constexpr const char* kPostures[] = {"zhanshi", "cike", "fashi"};  // Warrior, assassin, wizard.

// Guards the indexing of `kPostures` in both hero functions; negative numbers fail too.
bool isPosture(int posture) {
    return posture >= 0 && posture < std::ssize(kPostures);
}

}  // namespace

std::string getHeroCCB(int posture, int gender) {
    if (!isPosture(posture)) return {};
    // Any gender but male counts as female. Posture 1 of a male hero gives "ccbi/role1_cike.ccbi".
    return fmt::format("ccbi/role{}_{}.ccbi", gender == protocol::GENDER_MALE ? 1 : 2, kPostures[posture]);
}

std::string getHeroCutInPicture(int posture, int gender) {
    if (!isPosture(posture)) return {};
    return fmt::format("awake_{}_{}.png", gender == protocol::GENDER_MALE ? "boy" : "girl", kPostures[posture]);
}

std::string getCurrentPostureCCB() {
    if (!playerData().hasSnapshot()) return {};
    return getHeroCCB(playerData().getCurrentPosture(), playerData().snapshot().gender());
}

}  // namespace qan
