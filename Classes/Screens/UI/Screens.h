#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>

#include "Data/QNFunctionDef.h"

/// The table of screens: every screen and pop-up that one part of the game may ask for, with how it is shown and the
/// function that the server must have opened for it. The base names them, and each feature fills in the factories of
/// its own at launch, so that anyone can open any screen without including the feature that makes it. A screen that
/// no feature makes yet is coming soon.
///
///     fillScreen(QNScreenId::Missions, [] { return create<QNMissionLayer>(); });
///     fillScreen<std::string>(QNScreenId::NoticeBoard, [](const std::string& notice) { ... });
///     openScreen(QNScreenId::NoticeBoard, reply.body);
namespace qan {

class Node;

enum class QNScreenId {
    // The entry and the town.
    Login,
    Town,
    Missions,
    NoticeBoard,
    PrizePanel,
    LoginDays,
    Signin,
    Settings,
    Mail,
    Activity,
    FreeCoin,
    OnlineExp,
    Friends,
    Guild,
    // The campaign.
    Levels,
    SuperLevels,
    Map,
    // Pets, their equipment and fates.
    PetList,
    PetUpgrade,
    PetEvolve,
    PetSummon,
    Team,
    PlayerTeam,
    Talent,
    Bonds,
    EquipUpgrade,
    FateHunt,
    Bag,
    // Fights with others.
    Arena,
    RankList,
    BossRaid,
    RaidDetail,
    // Money.
    Shop,
    Charge,
    VipPage,
};

enum class QNShowing {
    Pushed,              ///< on top of the stack of screens
    Replacing,           ///< in place of the running screen
    OverTown,            ///< pushed over the town, or in place of any other screen
    ReplacingAll,        ///< the only screen left on the stack
    InNavigation,        ///< the root page of a navigation controller with a close button, pushed
    InFramedNavigation,  ///< the same, with the controller's frame
    PopUp,               ///< in the middle of the dimmed running screen, popping in
    StillPopUp,          ///< the same, without popping in
    FullPopUp,           ///< over the whole dimmed running screen, popping in
    Overlay,             ///< in the middle of the running screen, which is not dimmed
};

/// What the player is told when the screen's function is still closed.
enum class QNClosedTip {
    WhereItOpens,  ///< where in the game it opens, when the database says so; otherwise nothing, or for a screen
                   ///< that no feature makes yet, that it is coming soon
    ComingSoon,
};

struct QNScreenRow {
    QNScreenId id;
    const char* name;
    QNShowing showing;
    std::optional<QNFunctionDef> gate{};
    QNClosedTip closedTip = QNClosedTip::WhereItOpens;
};

std::span<const QNScreenRow> screenRows();
const QNScreenRow& screenRow(QNScreenId id);

/// Makes the screen, or gives null when it cannot. An empty argument asks for the screen's plain form.
using QNScreenFactory = std::function<Node*(const std::any& argument)>;

void fillScreen(QNScreenId id, QNScreenFactory make);
void fillScreen(QNScreenId id, std::function<Node*()> make);

namespace detail {
Node* wrongScreenArgument(QNScreenId id);
}

/// For a screen that is told what to show; `openScreen` must be given an `Argument`, or nothing.
template <class Argument>
void fillScreen(QNScreenId id, std::function<Node*(const Argument&)> make) {
    fillScreen(id, [id, make = std::move(make)](const std::any& argument) -> Node* {
        if (!argument.has_value()) return make(Argument{});
        const auto* typed = std::any_cast<Argument>(&argument);
        return typed ? make(*typed) : detail::wrongScreenArgument(id);
    });
}

bool isScreenBuilt(QNScreenId id);
/// Whether the screen's function is open; a screen without one always is.
bool isScreenUnlocked(QNScreenId id);

/// Makes the screen without showing it, for a screen that comes in behind a transit. Null when no feature makes it.
Node* makeScreen(QNScreenId id, const std::any& argument = {});

/// Shows the screen as its row says, and returns it. Null, with a toast, when its function is closed or no feature
/// makes it yet; null also when it could not be made.
Node* openScreen(QNScreenId id, std::any argument = {});

/// The toast of a screen that is not there yet.
void showComingSoon();

/// For what a player taps while its function is still closed: says where the function opens, or that it is coming
/// soon where nothing says, and gives true. An open function gives false, and nothing is said.
bool sayIfClosed(QNFunctionDef function);

}  // namespace qan
