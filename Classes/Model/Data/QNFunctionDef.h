/*
 * Gives names to the numbers of the unlockable features, for checks such as the data manager's
 * isFunctionOpen.
 */
#pragma once

namespace qan {

/// The features that the server unlocks one by one. The numbers are those of `FunctionOpenData`.
enum QNFunctionDef : int {
    kFunctionArena = 1,
    kFunctionRankList = 2,
    kFunctionTeam = 3,
    kFunctionFate = 4,
    kFunctionEquipUpgrade = 5,
    kFunctionPetList = 6,
    // The numbers have gaps, 7 for one, so each member states its value and a new one leaves the
    // rest unchanged. They do not suit a table sized by the count of members.
    kFunctionSuperLevel = 8,
    kFunctionFreeCoin = 9,
    kFunctionOnlineExp = 10,
    kFunctionSummonFire = 11,
    kFunctionFateHunt = 12,
    kFunctionGuild = 14,
    kFunctionTalent = 15,
    kFunctionFriends = 17,
    kFunctionChat = 18,
    kFunctionOnlinePrize = 19,
    kFunctionSignin = 20,
    kFunctionLoginPrize = 21,
    kFunctionActivity = 22,
    kFunctionShop = 24,
    kFunctionVip = 25,
    kFunctionPetUpgrade = 26,
    kFunctionPetEvolve = 30,
    kFunctionBag = 31,
    kFunctionEscort = 33,
    kFunctionCharge = 34,
    kFunctionSummonWater = 35,
    kFunctionSummonGrass = 36,
    kFunctionFeedback = 37,
    kFunctionBossRaid = 100,
};

}  // namespace qan
