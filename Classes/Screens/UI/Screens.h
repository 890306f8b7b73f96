#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "Data/QNFunctionDef.h"
#include "ScreenArguments.h"

/// The table of screens: every screen, pop-up and sub-page that one part of the game may ask for, with what it is
/// told, how it is shown and the function that the server must have opened for it. The base names them, and each
/// feature fills in the factories of its own at launch, so that anyone can open any screen without including the
/// feature that makes it. A screen that no feature makes yet is coming soon.
///
/// What a screen is told is a type of its row, `QNScreenArgument`, so that a factory or an argument of another type
/// does not build:
///
///     fillScreen<QNScreenId::Missions>([] { return create<QNMissionLayer>(); });
///     fillScreen<QNScreenId::NoticeBoard>([](const std::string& notice) { ... });
///     openScreen<QNScreenId::NoticeBoard>(reply.body);
///     openScreen(entry.screen);  // Any screen in its plain form, by an id known only when it runs.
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
    ChangeServer,
    DeveloperTests,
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
    FateBag,
    Bag,
    // The pages and pop-ups of the roster.
    FateShop,
    GearChoice,
    FateChoice,
    // Sub-pages and pop-ups that a screen opens over itself.
    PetPicker,
    PetDetail,
    PetDetailPage,
    FateReveal,
    Crafting,
    DropSources,
    // Fights with others.
    Arena,
    RankList,
    BossRaid,
    RaidDetail,
    RaidTeam,
    // Money.
    Shop,
    Charge,
    VipPage,
    ChargePrize,
    // Events.
    Escort,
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
    Presented,           ///< by the page that the player sees, as the screen's frame says (`QNSceneLayer::present`)
    OverPage,            ///< over the page that the player sees, which is dimmed; placed by the opener
    Covering,            ///< over the whole running screen at once, as the pop layer lays itself out
};

struct QNScreenRow {
    QNScreenId id;
    const char* name;
    QNShowing showing;
    std::optional<QNFunctionDef> gate{};
};

std::span<const QNScreenRow> screenRows();
const QNScreenRow& screenRow(QNScreenId id);

/// Whether the screen is told something when it opens. Each that is has a `QNScreenArgument` beside the type of what
/// it is told: below for the base's types, in `<Feature>Screens.h` or the look's screens headers for the others.
constexpr bool isToldSomething(QNScreenId id) {
    switch (id) {
        case QNScreenId::NoticeBoard:
        case QNScreenId::PrizePanel:
        case QNScreenId::LoginDays:
        case QNScreenId::Levels:
        case QNScreenId::Map:
        case QNScreenId::PetList:
        case QNScreenId::PlayerTeam:
        case QNScreenId::FateShop:
        case QNScreenId::GearChoice:
        case QNScreenId::FateChoice:
        case QNScreenId::PetPicker:
        case QNScreenId::PetDetail:
        case QNScreenId::PetDetailPage:
        case QNScreenId::FateReveal:
        case QNScreenId::Crafting:
        case QNScreenId::DropSources:
        case QNScreenId::PetEvolve:
        case QNScreenId::BossRaid:
        case QNScreenId::RaidDetail:
        case QNScreenId::RankList:
        case QNScreenId::RaidTeam:
        case QNScreenId::Shop: return true;
        default: return false;
    }
}

/// What the screen is told when it opens, as `type`; `void` for one that is told nothing. A screen that is told
/// something can be opened only where the header of its argument is included.
template <QNScreenId id>
struct QNScreenArgument;

template <QNScreenId id>
requires(!isToldSomething(id)) struct QNScreenArgument<id> {
    using type = void;
};

template <>
struct QNScreenArgument<QNScreenId::NoticeBoard> {
    using type = std::string;
};
template <>
struct QNScreenArgument<QNScreenId::PrizePanel> {
    using type = QNPrizePanel;
};
template <>
struct QNScreenArgument<QNScreenId::Levels> {
    using type = QNLevelsEntry;
};
template <>
struct QNScreenArgument<QNScreenId::PlayerTeam> {
    using type = QNPlayerTeam;
};
template <>
struct QNScreenArgument<QNScreenId::BossRaid> {
    using type = QNRaidHubClosed;
};
template <>
struct QNScreenArgument<QNScreenId::RaidDetail> {
    using type = QNRaidDetail;
};
template <>
struct QNScreenArgument<QNScreenId::RaidTeam> {
    using type = QNRaidTeam;
};

template <QNScreenId id>
using QNScreenArgumentOf = typename QNScreenArgument<id>::type;

namespace detail {

/// A factory as the table keeps it, whatever its screen is told.
class QNScreenMaker {
public:
    virtual ~QNScreenMaker() = default;
    /// The screen's plain form: one that is told something is given an empty argument.
    virtual Node* makePlain() const = 0;
};

template <class Argument>
struct MakerSignature {
    using type = std::function<Node*(const Argument&)>;
};
template <>
struct MakerSignature<void> {
    using type = std::function<Node*()>;
};

template <class Argument>
class QNTypedScreenMaker final : public QNScreenMaker {
public:
    explicit QNTypedScreenMaker(typename MakerSignature<Argument>::type make) : m_make(std::move(make)) {}
    Node* makePlain() const override {
        if constexpr (std::is_void_v<Argument>) {
            return m_make();
        } else {
            return m_make(Argument{});
        }
    }
    template <class Told = Argument>
    Node* make(const Told& argument) const {
        return m_make(argument);
    }

private:
    typename MakerSignature<Argument>::type m_make;
};

void fill(QNScreenId id, std::unique_ptr<QNScreenMaker> maker);
const QNScreenMaker* makerOf(QNScreenId id);
/// Says why not, when the screen cannot be opened now.
bool mayOpen(QNScreenId id);
/// Shows what was made as the screen's row says.
Node* show(QNScreenId id, Node* made);
/// The same, but in place of the navigation controller that the player sees where the row shows it in one.
Node* showInPlace(QNScreenId id, Node* made);
/// The same, but pushed on top of the stack of screens, whatever the row says.
Node* showOver(QNScreenId id, Node* made);

}  // namespace detail

/// How the screen is made: from what it is told, or from nothing.
template <QNScreenId id>
using QNScreenFactory = typename detail::MakerSignature<QNScreenArgumentOf<id>>::type;

/// Fills in the screen's factory, which makes it or gives null when it cannot.
template <QNScreenId id>
void fillScreen(QNScreenFactory<id> make) {
    using Maker = detail::QNTypedScreenMaker<QNScreenArgumentOf<id>>;
    detail::fill(id, std::make_unique<Maker>(std::move(make)));
}

bool isScreenBuilt(QNScreenId id);
/// Whether the screen's function is open; a screen without one always is.
bool isScreenUnlocked(QNScreenId id);

/// Makes the screen in its plain form without showing it, for a screen that comes in behind a transit. Null when no
/// feature makes it.
Node* makeScreen(QNScreenId id);

/// Makes the screen from what it is told, without showing it.
template <QNScreenId id>
requires(isToldSomething(id)) Node* makeScreen(const QNScreenArgumentOf<id>& argument) {
    using Maker = detail::QNTypedScreenMaker<QNScreenArgumentOf<id>>;
    const auto* maker = dynamic_cast<const Maker*>(detail::makerOf(id));
    return maker ? maker->make(argument) : nullptr;
}

/// Shows the screen in its plain form as its row says, and returns it. Null, with a toast, when its function is
/// closed or no feature makes it yet; null also when it could not be made.
Node* openScreen(QNScreenId id);

/// Shows the screen with what it is told, as `openScreen(id)` does.
template <QNScreenId id>
requires(isToldSomething(id)) Node* openScreen(const QNScreenArgumentOf<id>& argument) {
    return detail::mayOpen(id) ? detail::show(id, makeScreen<id>(argument)) : nullptr;
}

/// Shows the screen with what it is told as `openScreen` does, but one that its row shows in a navigation controller
/// takes the place of the one that the player sees, as when a screen hands the player on to the next step.
template <QNScreenId id>
requires(isToldSomething(id)) Node* openScreenInPlace(const QNScreenArgumentOf<id>& argument) {
    return detail::mayOpen(id) ? detail::showInPlace(id, makeScreen<id>(argument)) : nullptr;
}

/// Shows the screen with what it is told as `openScreen` does, but pushed over the running screen, which closing it
/// leads back to, as when a pop-up sends the player to look at a stage and waits for them.
template <QNScreenId id>
requires(isToldSomething(id)) Node* openScreenOver(const QNScreenArgumentOf<id>& argument) {
    return detail::mayOpen(id) ? detail::showOver(id, makeScreen<id>(argument)) : nullptr;
}

/// The toast of a screen that is not there yet.
void showComingSoon();

/// For what a player taps while its function is still closed: says where the function opens, or that it is coming
/// soon where nothing says, and gives true. An open function gives false, and nothing is said.
bool sayIfClosed(QNFunctionDef function);

}  // namespace qan
