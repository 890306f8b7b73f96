/*
 * Pairs a fixed table, which says how a screen is shown and what function gates it, with a map of
 * factories filled at run time. Opening takes three steps: `mayOpen` asks the gate and then the
 * map, and tells the player when the answer is no; the maker from the map builds the node; `show`,
 * `showInPlace` or `showOver` puts it up. The typed templates of the header go through the same
 * steps as the plain `openScreen`. A factory must therefore be filled before its screen is first
 * opened.
 */
#include "UI/Screens.h"

#include <algorithm>
#include <map>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "UI/Popup.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/Toasts.h"
#include "core/Log.h"
#include "core/Singleton.h"

namespace qan {
namespace {

using enum QNScreenId;
using enum QNShowing;

constexpr QNScreenRow kScreens[] = {
    {Login, "Login", ReplacingAll},
    {Town, "Town", Replacing},
    {Missions, "Missions", FullPopUp},
    {NoticeBoard, "NoticeBoard", Overlay},
    {PrizePanel, "PrizePanel", StillPopUp},
    {LoginDays, "LoginDays", PopUp, kFunctionLoginPrize},
    {Signin, "Signin", PopUp, kFunctionSignin},
    {Settings, "Settings", PopUp},
    {ChangeServer, "ChangeServer", Replacing},
    {DeveloperTests, "DeveloperTests", InNavigation},
    {Mail, "Mail", PopUp},
    {Activity, "Activity", PopUp, kFunctionActivity},
    {FreeCoin, "FreeCoin", PopUp, kFunctionFreeCoin},
    {OnlineExp, "OnlineExp", PopUp, kFunctionOnlineExp},
    {Friends, "Friends", PopUp, kFunctionFriends},
    {Guild, "Guild", Pushed, kFunctionGuild},

    {Levels, "Levels", OverTown},
    {SuperLevels, "SuperLevels", Pushed, kFunctionSuperLevel},
    {Map, "Map", OverTown},

    {PetList, "PetList", InFramedNavigation, kFunctionPetList},
    {PetUpgrade, "PetUpgrade", InFramedNavigation, kFunctionPetUpgrade},
    {PetEvolve, "PetEvolve", InFramedNavigation, kFunctionPetEvolve},
    {PetSummon, "PetSummon", InNavigation, kFunctionSummonFire},
    {Team, "Team", InFramedNavigation, kFunctionTeam},
    {PlayerTeam, "PlayerTeam", Pushed},
    {Talent, "Talent", PopUp, kFunctionTalent},
    {Bonds, "Bonds", PopUp},
    {EquipUpgrade, "EquipUpgrade", InFramedNavigation, kFunctionEquipUpgrade},
    {FateHunt, "FateHunt", Pushed, kFunctionFate},
    {FateBag, "FateBag", InFramedNavigation, kFunctionFate},
    {Bag, "Bag", InFramedNavigation, kFunctionBag},

    {FateShop, "FateShop", Presented},
    {GearChoice, "GearChoice", OverPage},
    {FateChoice, "FateChoice", OverPage},
    {PetPicker, "PetPicker", Presented},
    {PetDetail, "PetDetail", StillPopUp},
    {PetDetailPage, "PetDetailPage", Presented},
    {FateReveal, "FateReveal", Covering},
    {Crafting, "Crafting", Presented},
    {DropSources, "DropSources", StillPopUp},

    {Arena, "Arena", Pushed, kFunctionArena},
    {RankList, "RankList", PopUp, kFunctionRankList},
    {BossRaid, "BossRaid", StillPopUp, kFunctionBossRaid},
    {RaidDetail, "RaidDetail", StillPopUp, kFunctionBossRaid},
    {RaidTeam, "RaidTeam", InFramedNavigation, kFunctionBossRaid},

    {Shop, "Shop", PopUp, kFunctionShop},
    {Charge, "Charge", PopUp, kFunctionCharge},
    {VipPage, "VipPage", PopUp, kFunctionVip},
    {ChargePrize, "ChargePrize", StillPopUp, kFunctionCharge},

    {Escort, "Escort", Pushed, kFunctionEscort},
};

/// The rows stand in the order of their ids, so that a row is found by its id at once.
constexpr bool isInOrder() {
    for (size_t index = 0; index < std::size(kScreens); ++index) {
        // Town has id 1 and so must stand at index 1. A row swapped with another, or left out
        // between others, stops the build here instead of opening the wrong screen.
        if (static_cast<size_t>(kScreens[index].id) != index) return false;
    }
    return true;
}
static_assert(isInOrder(), "every screen has one row, in the order of QNScreenId");

/// The factories that the features have filled in since the launch.
struct ScreenFactories : Singleton<ScreenFactories> {
    std::map<QNScreenId, std::unique_ptr<detail::QNScreenMaker>> factories;
};

std::map<QNScreenId, std::unique_ptr<detail::QNScreenMaker>>& factories() {
    return ScreenFactories::sharedInstance().factories;
}

void sayWhyClosed(const QNScreenRow& row) {
    // The gate is read without a check, so the row must have one. `mayOpen` keeps to this: it
    // comes here only when `isScreenUnlocked` is false, which a row without a gate never gives.
    if (const auto where = staticData().selectFuncOpenDest(*row.gate))
        return showPopInfo(text("Common.FuncTip", *where));
    // Of a screen that is there, nothing more is known; one that is not is coming soon, whatever its gate.
    if (!isScreenBuilt(row.id)) showComingSoon();
}

QNSceneLayer* asScreen(Node* node, const QNScreenRow& row) {
    // A null node gives null without a log, since a factory may fail to make its screen; only a
    // node of the wrong type is logged. Pop-up rows skip this cast, as their content may be any
    // node.
    auto* screen = dynamic_cast<QNSceneLayer*>(node);
    if (node && !screen) log::error("the screen {} is shown on its own, but is no screen layer", row.name);
    return screen;
}

/// The page that the player sees: the top one of the running navigation controller, or else the running screen.
QNSceneLayer* topPage() {
    QNNavigationController* navigation = sceneManager().getCurrentNavigationCtrl();
    return navigation ? navigation->topLayer() : runningScreen();
}

void showAsItsRowSays(Node* node, const QNScreenRow& row) {
    QNSceneManager& manager = sceneManager();
    switch (row.showing) {
        case Pushed: return manager.pushLayer(asScreen(node, row));
        case Replacing: return manager.replaceLayer(asScreen(node, row));
        case ReplacingAll: return manager.replaceAllLayers(asScreen(node, row));
        case OverTown: {
            // Levels opened while the town runs is pushed, which leaves the town beneath it to
            // come back to. With another screen running, or none, it replaces instead.
            const QNSceneLayer* running = runningScreen();
            const bool overTown = running && running->sceneIndex() == QNSceneIndex::Town;
            return overTown ? manager.pushLayer(asScreen(node, row)) : manager.replaceLayer(asScreen(node, row));
        }
        case InNavigation: return manager.pushNavigationLayer(asScreen(node, row), false);
        case InFramedNavigation: return manager.pushNavigationLayer(asScreen(node, row), true);
        case PopUp: return showPopup(node, PopIn::Yes);
        case StillPopUp: return showPopup(node, PopIn::No);
        case FullPopUp:
            // Without a node or a running screen nothing is shown; the same holds for the other
            // kinds that lie over a screen or page.
            if (QNSceneLayer* running = runningScreen(); node && running) running->showBlackPopLayer(node, true);
            return;
        case Overlay:
            if (QNSceneLayer* running = runningScreen(); node && running) {
                // An overlay is placed here, before it is handed over, while `Covering` below
                // passes its node on with the position untouched.
                centerInWindow(*node);
                running->showPopLayer(node, true);
            }
            return;
        case Presented:
            if (QNSceneLayer* opener = topPage()) opener->present(asScreen(node, row));
            return;
        case OverPage:
            if (QNSceneLayer* page = topPage(); node && page) page->showBlackPopLayer(node, false);
            return;
        case Covering:
            if (QNSceneLayer* running = runningScreen(); node && running) running->showPopLayer(node, false);
            return;
    }
}

}  // namespace

std::span<const QNScreenRow> screenRows() {
    return kScreens;
}

const QNScreenRow& screenRow(QNScreenId id) {
    // Indexes the table directly, which relies on the order that `isInOrder` checks and on the id
    // being one of the enumerators.
    return kScreens[static_cast<size_t>(id)];
}

void detail::fill(QNScreenId id, std::unique_ptr<QNScreenMaker> maker) {
    // Filling an id a second time destroys its earlier maker, so a pointer got from `makerOf` must
    // not be kept across a fill.
    factories()[id] = std::move(maker);
}

const detail::QNScreenMaker* detail::makerOf(QNScreenId id) {
    // Looked up with `find`, because `[]` would add a null entry for a missing id, and
    // `isScreenBuilt` would then report that screen as built.
    const auto factory = factories().find(id);
    return factory != factories().end() ? factory->second.get() : nullptr;
}

bool detail::mayOpen(QNScreenId id) {
    // The gate comes before the factory: a locked screen that is also not built yet can still tell
    // where its function opens, and one refusal shows no second toast.
    if (!isScreenUnlocked(id)) {
        sayWhyClosed(screenRow(id));
        return false;
    }
    if (!isScreenBuilt(id)) {
        showComingSoon();
        return false;
    }
    return true;
}

Node* detail::show(QNScreenId id, Node* made) {
    // The stack holds the screen once it is shown; the pop-ups' layers hold theirs.
    const RefPtr<Node> screen = made;
    showAsItsRowSays(screen, screenRow(id));
    return screen.get();
}

Node* detail::showInPlace(QNScreenId id, Node* made) {
    const QNScreenRow& row = screenRow(id);
    // Only the two navigation kinds have a controller to replace. Team takes the place of the
    // current one, with the frame kept on; Shop, a pop-up, is shown as usual.
    if (row.showing != InNavigation && row.showing != InFramedNavigation) return show(id, made);
    const RefPtr<Node> screen = made;
    sceneManager().replaceNavigationLayer(asScreen(screen, row), row.showing == InFramedNavigation);
    return screen.get();
}

Node* detail::showOver(QNScreenId id, Node* made) {
    const RefPtr<Node> screen = made;
    // The row serves only for the name in the log here, not for its way of showing. Since the
    // screen goes on the stack, it has to be a screen layer even if its row says pop-up.
    sceneManager().pushLayer(asScreen(screen, screenRow(id)));
    return screen.get();
}

bool isScreenBuilt(QNScreenId id) {
    return factories().contains(id);
}

bool isScreenUnlocked(QNScreenId id) {
    const auto gate = screenRow(id).gate;
    // Settings has no gate and is open at once, without asking the data manager. Shop is asked
    // about on every call, so a function that opens during play counts from then on.
    return !gate || dataManager().isFunctionOpen(*gate);
}

Node* makeScreen(QNScreenId id) {
    const detail::QNScreenMaker* maker = detail::makerOf(id);
    // Checks no gate and shows no toast; that is left to the caller. NoticeBoard, which is told a
    // string, is made here from an empty one.
    return maker ? maker->makePlain() : nullptr;
}

Node* openScreen(QNScreenId id) {
    // The check runs first, so that no node is made for a screen that is refused.
    return detail::mayOpen(id) ? detail::show(id, makeScreen(id)) : nullptr;
}

void showComingSoon() {
    showPopInfo(text("Common.FunctionExpecting"));
}

bool sayIfClosed(QNFunctionDef function) {
    // Unlike `sayWhyClosed`, this has no row to look at, so a closed function without a known
    // place gets the coming-soon toast in every case.
    if (dataManager().isFunctionOpen(function)) return false;
    const auto where = staticData().selectFuncOpenDest(function);
    where ? showPopInfo(text("Common.FuncTip", *where)) : showComingSoon();
    return true;
}

}  // namespace qan
