#include "UI/Hud/MenuEntries.h"

#include <algorithm>

namespace qan {
namespace {

using enum QNMenuId;
using enum MenuPlace;

constexpr MenuEntry kEntries[] = {
    {Notice, "menu_notice", Horizontal},
    {Bag, "menu_bag", Horizontal, kFunctionBag},
    {RankList, "menu_ranklist", Horizontal, kFunctionRankList},
    {Fate, "menu_fate", Horizontal, kFunctionFate, 560},
    {BossRaid, "menu_evil", Horizontal, kFunctionBossRaid},
    {Team, "menu_team", Horizontal, kFunctionTeam, 516},
    {PetUpgrade, "menu_upgrade", Horizontal, kFunctionPetUpgrade, 518},
    {PetEvolve, "menu_evolve", Horizontal, kFunctionPetEvolve, 519},
    {PetList, "menu_role", Horizontal, kFunctionPetList, 527},
    {BackHome, "menu_backhome", Horizontal},
    {Talent, "menu_skill", Vertical, kFunctionTalent},
    {Friends, "menu_friend", Vertical, kFunctionFriends},
    {Bonds, "menu_Atlas", Vertical},
    {SuperLevel, "menu_superlevel", Vertical, kFunctionSuperLevel, 563},
    {Settings, "menu_system", Vertical},
    {Activity, "menu_activity", Top},
    {OnlinePrize, "menu_OLPrize", Top, kFunctionOnlinePrize},
    {Mail, "menu_message", Top},
    {LoginPrize, "menu_loginPrize", Top, kFunctionLoginPrize},
    {FreeCoin, "menu_freeCoin", Top, kFunctionFreeCoin, 544},
    {OnlineExp, "menu_olEXP", Top, kFunctionOnlineExp},
    {Signin, "menu_everyday", Top, kFunctionSignin},
};

constexpr QNMenuId kTownMenu[] = {
    Notice, RankList,   Fate,     PetUpgrade, PetEvolve, Team,        Talent,     BossRaid, Bag,       PetList,
    Bonds,  SuperLevel, Settings, Shop,       Activity,  OnlinePrize, LoginPrize, FreeCoin, OnlineExp, Signin,
};

constexpr QNMenuId kLevelMenu[] = {PetUpgrade, PetEvolve, Team, Talent, PetList, BackHome};

}  // namespace

const MenuEntry* findMenuEntry(QNMenuId id) {
    const auto* entry = std::ranges::find(kEntries, id, &MenuEntry::id);
    return entry == std::end(kEntries) ? nullptr : entry;
}

std::span<const QNMenuId> townMenu() {
    return kTownMenu;
}

std::span<const QNMenuId> levelMenu() {
    return kLevelMenu;
}

}  // namespace qan
