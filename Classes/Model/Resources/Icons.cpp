/*
 * Maps ids to the file names of small pictures, and in two cases to a sprite or a translated word.
 * Names come about in two ways: numbered files are formatted from an id, while functions,
 * currencies and elements are looked up in constant tables through `nameOf`. `getThingIcon` ties
 * these together: it reads a thing's static data to get an icon id and passes that to the matching
 * function. An id that has no data or no row ends as an empty name.
 */
#include "Resources/Icons.h"

#include "Data/QNDataManager.h"
#include "Data/QNFunctionDef.h"
#include "Data/QNPrizeType.h"
#include "Data/QNSkillData.h"
#include "Data/QNUnitCodes.h"
#include "Data/Thing.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBGameSetting.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/NameTable.h"
#include "core/Log.h"
#include "io/Files.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

// A function without a row here has no icon. Rows may share a picture, as the activity and the
// escort do, but an id should stand only once, since `nameOf` stops at its first row.
constexpr IdName kFunctionIcons[] = {
    {kFunctionArena, "menu_pvp.png"},
    {kFunctionRankList, "menu_ranklist.png"},
    {kFunctionTeam, "menu_team.png"},
    {kFunctionFate, "menu_fate.png"},
    {kFunctionEquipUpgrade, "menu_equipUP.png"},
    {kFunctionPetList, "menu_role.png"},
    {kFunctionSuperLevel, "menu_superlevel.png"},
    {kFunctionFreeCoin, "menu_freeCoin.png"},
    {kFunctionOnlineExp, "menu_olEXP.png"},
    {kFunctionSummonFire, "fn_summon_fire.png"},
    {kFunctionFateHunt, "menu_fatehunt.png"},
    {kFunctionGuild, "menu_union.png"},
    {kFunctionTalent, "menu_skill.png"},
    {kFunctionFriends, "menu_friend.png"},
    {kFunctionOnlinePrize, "menu_OLPrize.png"},
    {kFunctionSignin, "menu_everyday.png"},
    {kFunctionLoginPrize, "menu_loginPrize.png"},
    {kFunctionActivity, "menu_activity.png"},
    {kFunctionShop, "menu_shop.png"},
    {kFunctionPetUpgrade, "menu_upgrade.png"},
    {kFunctionPetEvolve, "menu_evolve.png"},
    {kFunctionBag, "menu_bag.png"},
    {kFunctionEscort, "menu_activity.png"},
    {kFunctionSummonWater, "fn_summon_water.png"},
    {kFunctionSummonGrass, "fn_summon_grass.png"},
    {kFunctionBossRaid, "menu_evil.png"},
};

// Keyed by prize type, not by `ThingKind`. Both sorts of diamond show the same picture.
constexpr IdName kCurrencyIcons[] = {
    {kPrizeMoney, "jinbi.png"},
    {kPrizeDiamond, "ui_diamond.png"},
    {kPrizeGiftDiamond, "ui_diamond.png"},
    {kPrizeCredit, "reputaion.png"},
    {kPrizePower, "ui_power_big.png"},
    {kPrizeMetal, "ui_metal_big.png"},
    {kPrizeAule, "ui_aoli_big.png"},
    {kPrizeExp, "exp.png"},
};

constexpr IdName kElementIcons[] = {{0, "pet_fire1.png"}, {1, "pet_grass1.png"}, {2, "pet_water1.png"}};
// These are text keys, not words to show; `getElementName` translates them.
constexpr IdName kElementNames[] = {{0, "Property.Fire"}, {1, "Property.Wood"}, {2, "Property.Water"}};

}  // namespace

std::string getItemFilename(int itemId) {
    return fmt::format("icon/item/itemImage_{}.png", itemId);
}

std::string getSkillIcon(int iconId) {
    return fmt::format("icon/skill/skillicon{}.png", iconId);
}

std::string getUnitIcon(int ccbId) {
    if (ccbId == kSlotHero) {
        // Before the login there is no snapshot to ask, and the hero is shown as male.
        const int gender = playerData().hasSnapshot() ? playerData().snapshot().gender() : protocol::GENDER_MALE;
        if (gender == protocol::GENDER_MALE) return "peticon/heroicon1.png";
        if (gender == protocol::GENDER_FEMALE) return "peticon/heroicon2.png";
    }
    // A hero whose gender is neither of the two also arrives here, and is treated like a figure
    // numbered `kSlotHero`.
    const std::string path = fmt::format("peticon/peticon{}.png", ccbId);
    // The check comes before the name is handed out, so a figure newer than the package shows the
    // first pet's head and leaves a warning in the log.
    if (Files::sharedInstance().exists(path)) return path;
    log::warn("QNResourceManager::getUnitIcon {} pet is not found.", ccbId);
    return "peticon/peticon1.png";
}

std::string getThingIcon(const Thing& thing) {
    switch (thing.kind) {
        case ThingKind::None: return "";
        case ThingKind::Item: {
            const auto* item = staticData().selectItemData(thing.id);
            return item ? getItemFilename(item->iconid()) : "";
        }
        case ThingKind::Pet: {
            const auto* pet = staticData().selectPetInfo(thing.id, thing.quality);
            // The thing's id selects a row of pet data, and only that row's `ccbid` names the
            // picture. Quality is part of the selection, so one pet may look different at another
            // quality.
            return pet ? getUnitIcon(pet->ccbid()) : "";
        }
        case ThingKind::Fate: {
            const auto* fate = staticData().selectFateData(thing.id);
            // Fates have no folder of their own: their icon ids are numbered among the item
            // pictures.
            return fate ? getItemFilename(fate->iconid()) : "";
        }
        case ThingKind::Skill: {
            // Selected by id and star together, as a pet is by id and quality.
            const QNSkillData* skill = staticData().selectTalentInfo(thing.id, thing.star);
            return skill ? getSkillIcon(skill->iconId) : "";
        }
        case ThingKind::Hero: return getUnitIcon(kSlotHero);
        // The remaining kinds are taken for currencies. One without a row in `kCurrencyIcons`
        // gives an empty name, so a new kind with its own data needs a case above.
        default: return nameOf(kCurrencyIcons, thing.prizeType());
    }
}

std::string getFunctionIcon(int functionId) {
    return nameOf(kFunctionIcons, functionId);
}

Sprite* getPetEnergyIcon(int element) {
    const std::string icon = nameOf(kElementIcons, element);
    return icon.empty() ? nullptr : create<Sprite>(icon);
}

std::string getElementName(int element) {
    const std::string key = nameOf(kElementNames, element);
    // An unknown element returns before the translation, so no text is looked up for a missing
    // key.
    return key.empty() ? key : text(key);
}

}  // namespace qan
