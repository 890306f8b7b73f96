#pragma once

#include <optional>
#include <span>

#include "Data/QNFunctionDef.h"
#include "UI/Screens.h"

/// What the menu bar can hold.
namespace qan {

enum class QNMenuId {
    Notice = 1,
    Bag,
    RankList,
    Fate,
    BossRaid,
    Team,
    PetUpgrade,
    PetEvolve,
    PetList,
    BackHome,
    Talent = 12,
    Friends,
    Bonds,
    SuperLevel,
    Settings,
    Shop = 19,
    Activity = 21,
    OnlinePrize,
    Mail,
    LoginPrize,
    FreeCoin,
    OnlineExp,
    Signin,
};

enum class MenuPlace { Horizontal, Vertical, Top };

struct MenuEntry {
    QNMenuId id;
    /// The button's name, and with ".png" its picture.
    const char* name;
    MenuPlace place;
    /// The screen that it opens, whose function must be open for the entry to show.
    std::optional<QNScreenId> screen{};
    /// By which the tutorial points at the button.
    int guideTag = -1;
    /// What an entry without a screen does, and the function that it needs, if it needs one.
    void (*action)() = nullptr;
    std::optional<QNFunctionDef> function{};

    /// The function that must be open; an entry without one is always shown.
    std::optional<QNFunctionDef> gate() const { return screen ? screenRow(*screen).gate : function; }
    void open() const { screen ? static_cast<void>(openScreen(*screen)) : action(); }
};

/// Null for an entry that nothing can open.
const MenuEntry* findMenuEntry(QNMenuId id);

// The entries of the two bars, in order: in each row, the first ends up farthest from the toggle.
std::span<const QNMenuId> townMenu();
std::span<const QNMenuId> levelMenu();

}  // namespace qan
