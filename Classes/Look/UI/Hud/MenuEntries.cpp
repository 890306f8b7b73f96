/*
 * The fixed table of what the menu bar can hold, and the lists that say which entries the town and
 * the level show. A list holds ids only; a caller looks each one up to get its picture, place,
 * gate and action.
 */
#include "UI/Hud/MenuEntries.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "UI/QNSceneManager.h"

namespace qan {
namespace {

using enum QNMenuId;
using enum MenuPlace;
using Screen = QNScreenId;

void goHome() {
    sceneManager().gotoSceneWithTransit(QNSceneIndex::Town);
}

void showOnlinePrize() {
    dataManager().onlinePrize().showOLPrizeLayer();
}

// A row without a screen must name an action, because `open()` calls it unchecked. Such a row is
// always shown unless it also names a function, as OnlinePrize does. Buttons keep references to
// these rows, so they have to stay in static storage.
const MenuEntry kEntries[] = {
    {Notice, "menu_notice", Horizontal, {}, -1, requests::noticeRequest},
    {Bag, "menu_bag", Horizontal, Screen::Bag},
    {RankList, "menu_ranklist", Horizontal, Screen::RankList},
    {Fate, "menu_fate", Horizontal, Screen::FateHunt, 560},
    {BossRaid, "menu_evil", Horizontal, Screen::BossRaid},
    {Team, "menu_team", Horizontal, Screen::Team, 516},
    {PetUpgrade, "menu_upgrade", Horizontal, Screen::PetUpgrade, 518},
    {PetEvolve, "menu_evolve", Horizontal, Screen::PetEvolve, 519},
    {PetList, "menu_role", Horizontal, Screen::PetList, 527},
    {BackHome, "menu_backhome", Horizontal, {}, -1, goHome},
    {Talent, "menu_skill", Vertical, Screen::Talent},
    {Friends, "menu_friend", Vertical, Screen::Friends},
    {Bonds, "menu_Atlas", Vertical, Screen::Bonds},
    {SuperLevel, "menu_superlevel", Vertical, Screen::SuperLevels, 563},
    {Settings, "menu_system", Vertical, Screen::Settings},
    {Activity, "menu_activity", Top, Screen::Activity},
    {OnlinePrize, "menu_OLPrize", Top, {}, -1, showOnlinePrize, kFunctionOnlinePrize},
    {Mail, "menu_message", Top, Screen::Mail},
    {LoginPrize, "menu_loginPrize", Top, Screen::LoginDays},
    {FreeCoin, "menu_freeCoin", Top, Screen::FreeCoin, 544},
    {OnlineExp, "menu_olEXP", Top, Screen::OnlineExp},
    {Signin, "menu_everyday", Top, Screen::Signin},
};

// Order counts only among entries of the same place. An id may lack a row above, as Shop does, and
// its lookup then gives null.
constexpr QNMenuId kTownMenu[] = {
    Notice, RankList,   Fate,     PetUpgrade, PetEvolve, Team,        Talent,     BossRaid, Bag,       PetList,
    Bonds,  SuperLevel, Settings, Shop,       Activity,  OnlinePrize, LoginPrize, FreeCoin, OnlineExp, Signin,
};

// Talent is the one vertical entry here. The other five share the horizontal row, with PetUpgrade
// farthest from the toggle and BackHome nearest.
constexpr QNMenuId kLevelMenu[] = {PetUpgrade, PetEvolve, Team, Talent, PetList, BackHome};

}  // namespace

// Searches by id, so the order of the table's rows has no effect on the menus.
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
