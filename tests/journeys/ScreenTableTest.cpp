/*
 * Walks the table of screens and checks that each row either opens cleanly or stays shut for the
 * right reason. A journey arrives in the town as a veteran, who has the functions open, or as a
 * new role, who has few, then opens a screen, waits for replies and animations, and collects
 * errors before it goes back. Errors are taken after each screen, so a failure is charged to the
 * screen that caused it. Sub-pages need data to open with, so they have a journey of their own,
 * which gathers that data from the player and the server first. The gates are checked against the
 * campaign by passing stages in order.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "Baby/BabyScreens.h"
#include "Bag/BagScreens.h"
#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNGear.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "Fate/FateScreens.h"
#include "Homeland/QNMainScene1.h"
#include "Localize/Text.h"
#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetScreens.h"
#include "Team/TeamScreens.h"
#include "UI/Hud/MenuButton.h"
#include "UI/Hud/MenuEntries.h"
#include "UI/Popup.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/Journey.h"
#include "support/LevelSteps.h"
#include "support/ScreenSteps.h"

namespace qan::test {
namespace {

using testing::IsEmpty;

// Looked up as a model id in the veteran's bag, which must hold such an item for the crafting page
// to open.
constexpr int kRangerHatPlan = 1100;

class ScreenTable : public Journey {};

AT_EVERY_SIZE(ScreenTable);

TEST_P(ScreenTable, EveryScreenOpensWithoutAnError) {
    arriveAsVeteran(*this);
    for (const QNScreenRow& row : screenRows()) {
        // Leaving the game, and a map that the server has let the player into, are journeys of their own.
        if (row.id == QNScreenId::Login || row.id == QNScreenId::ChangeServer || row.id == QNScreenId::Map) continue;
        if (isSubPage(row)) continue;  // Opened over their page below.
        SCOPED_TRACE(row.name);
        // The veterans' world opens every function whose screen there is.
        EXPECT_TRUE(!isScreenBuilt(row.id) || isScreenUnlocked(row.id));
        // The reference keeps the node alive through the waits, so asking whether it is on the
        // stage stays valid even if the screen has closed itself.
        const RefPtr<Node> screen = openScreen(row.id);
        wait(1);
        waitForReplies();
        // A screen must be both built and unlocked to appear. For any other row openScreen has to
        // return null, and still without an error.
        if (isScreenBuilt(row.id) && isScreenUnlocked(row.id)) {
            ASSERT_TRUE(screen);
            EXPECT_TRUE(screen->isOnStage());
            screenshot(fmt::format("table-{}", row.name));
        } else {
            EXPECT_FALSE(screen);
        }
        EXPECT_THAT(takeErrors(), IsEmpty());
        wait(2);  // the toast floats away
        closeToTown(*this);
    }
    // Login comes last, after the loop has led back to the town, because it leaves the game and no
    // other row could be opened from there.
    ASSERT_EQ(runningScreen()->sceneIndex(), QNSceneIndex::Town);
    EXPECT_TRUE(openScreen(QNScreenId::Login));
    wait(1);
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_P(ScreenTable, EverySubPageOpensOverTheRosterWithoutAnError) {
    arriveAsVeteran(*this);
    ASSERT_TRUE(openScreen(QNScreenId::PetList));
    wait(1);
    // Filled by the reply below. The handlers in this test write to local variables by reference,
    // so the replies must be awaited before those variables are read.
    QNFateShopEntry shop;
    runningScreen()->request(kOpenFateShop, [&shop](const protocol::MsgOpenFateShopResponse* offers) {
        if (offers) shop.offers = *offers;
    });
    waitForReplies();
    ASSERT_FALSE(shop.offers.fates().empty());
    const protocol::MsgPlayerLoginResponse& player = playerData().snapshot();
    ASSERT_GT(player.petdata_size(), 0);
    ASSERT_GT(player.fatesinbag_size(), 0);
    // The pet, the fate and the drawing are copied out of the snapshot, so the openers do not
    // depend on the snapshot staying as it is while pages open and close.
    const protocol::PetData pet = player.petdata(0);
    const protocol::PBFateData fate = player.fatesinbag(0);
    const auto plan = std::ranges::find(player.bagitems(), kRangerHatPlan, &protocol::ItemData::modelid);
    ASSERT_NE(plan, player.bagitems().end());
    const protocol::ItemData drawing = *plan;
    protocol::SyntheticInfo material;
    protocol::PBSyntheticInfoRequest recipe;
    recipe.set_drawingidentifyid(drawing.identifyid());
    runningScreen()->request(kSyntheticInfo, recipe, [&material](const protocol::PBSyntheticInfoResponse* reply) {
        if (!reply) return;
        for (const protocol::SyntheticInfo& info : reply->infos()) {
            // Keeps the last material that has a place to drop from; one without any would give
            // the drop page nothing to list, hence the check after the loop.
            if (info.dropglobalids_size() > 0) material = info;
        }
    });
    waitForReplies();
    ASSERT_GT(material.dropglobalids_size(), 0);
    const Size size{400, 360};
    // One opener for each sub-page, with the entry data that its page needs. The loop walks the
    // table and not this map, so a new sub-page without an opener fails by name and is not passed
    // over. Openers capture the locals above by reference and run only inside this test.
    const std::map<QNScreenId, std::function<Node*()>> openers{
        {QNScreenId::FateShop, [&shop] { return openScreen<QNScreenId::FateShop>(shop); }},
        {QNScreenId::GearChoice,
         [&] {
             return openScreen<QNScreenId::GearChoice>(
                 {.targetId = kOwnerHero, .candidates = playerData().getEquipParts(kOwnerHero, 0), .size = size});
         }},
        {QNScreenId::FateChoice,
         [&] {
             return openScreen<QNScreenId::FateChoice>(
                 {.targetId = kOwnerHero, .candidates = playerData().geFateParts(kOwnerHero), .size = size});
         }},
        {QNScreenId::PetPicker, [] { return openScreen<QNScreenId::PetPicker>({.heroFirst = false}); }},
        {QNScreenId::PetDetail, [&pet] { return openScreen<QNScreenId::PetDetail>(pet); }},
        {QNScreenId::PetDetailPage, [&pet] { return openScreen<QNScreenId::PetDetailPage>(pet); }},
        {QNScreenId::FateReveal,
         [&fate] {
             return openScreen<QNScreenId::FateReveal>({fate, {}});
         }},
        {QNScreenId::Crafting, [&drawing] { return openScreen<QNScreenId::Crafting>({drawing}); }},
        {QNScreenId::DropSources, [&material] { return openScreen<QNScreenId::DropSources>(material); }},
    };
    for (const QNScreenRow& row : screenRows()) {
        if (!isSubPage(row)) continue;
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(openers.contains(row.id)) << "a sub-page that this test does not open";
        // Held across the closing too, since the last check asks the closed page whether it is
        // still on the stage.
        const RefPtr<Node> page = openers.at(row.id)();
        wait(1);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isOnStage());
        screenshot(fmt::format("table-{}", row.name));
        EXPECT_THAT(takeErrors(), IsEmpty());

        QNNavigationController* roster = sceneManager().getCurrentNavigationCtrl();
        ASSERT_TRUE(roster);
        // A presented page lies on the roster's navigation stack and is popped from there; any
        // other sub-page is a pop-up and is closed directly. Either way the roster stays open for
        // the next row.
        row.showing == QNShowing::Presented ? roster->popLayer() : closePopup(*page);
        wait(1);
        EXPECT_FALSE(page->isOnStage());
    }
}

TEST_F(ScreenTable, AVeteranOpensWhatEveryEntryAndBuildingOfTheTownOffers) {
    arriveAsVeteran(*this);
    auto& town = waitFor<QNMainScene1>();
    // Shared check after each tap. It takes the name as text for the trace, and always ends in the
    // town, so that the next tap starts from the same place.
    const auto opened = [this](const std::string& what) {
        SCOPED_TRACE(what);
        wait(1);
        waitForReplies();
        EXPECT_FALSE(sees(containing(text("Common.FunctionExpecting"))));
        const QNSceneLayer* running = runningScreen();
        // An entry may lead to another scene or lay a pop-up over the town; either counts as
        // opened. Only the town with nothing over it means that the tap did nothing.
        EXPECT_TRUE(running->sceneIndex() != QNSceneIndex::Town || running->getTopPopLayer()) << "nothing opened";
        EXPECT_THAT(takeErrors(), IsEmpty());
        closeToTown(*this);
        wait(2);  // a toast floats away
    };

    tap(named("menuToggle"));
    wait(0.5f);
    std::vector<std::string> entries;
    // Copies the names, not the buttons, since each tap leaves the town and the button pointers
    // might not last that long.
    for (const Node* button : ofClass<MenuButton>().shown()) entries.push_back(button->name());
    // Every entry but the shop's, which is a building, and the online experience's, which no screen answers yet.
    EXPECT_EQ(entries.size(), townMenu().size() - 2);
    for (const std::string& entry : entries) {
        // The toggle works both ways, so it is tapped only when the entry is hidden; tapping it
        // with the menu open would fold the menu away.
        if (!sees(named(entry))) {
            tap(named("menuToggle"));
            wait(0.5f);
        }
        tap(named(entry));
        opened(entry);
    }

    for (const char* building : {"m_adv", "m_equip", "m_shop", "m_summon", "m_pvp"}) {
        // Scrolls the building to the middle of the window before the tap. With a window 960 wide
        // and a building at x 1400, the offset changes by 480 - 1400 = -920, which brings the
        // building to 480.
        town.setOffset(town.getOffset() + windowSize().width / 2 - placeOf(named(building)).x);
        tap(named(building));
        opened(building);
    }
    for (const char* icon : {"m_ctlBg", "chargeIcon", "m_vipBtn"}) {
        tap(named(icon));
        opened(icon);
    }
}

TEST_F(ScreenTable, AScreenNotBuiltIsComingSoonAndAClosedOneSaysWhereItOpens) {
    arriveAsNewRole(*this);
    ASSERT_FALSE(isScreenUnlocked(QNScreenId::Arena));
    EXPECT_FALSE(openScreen(QNScreenId::Arena));
    waitForText(text("Common.FuncTip", "after stage 1-5"));
    // Lets the first toast go before the next attempt, so that the two messages are not on the
    // screen together.
    wait(3);

    // Closed, and nothing makes it yet: the database does not say where it opens.
    ASSERT_FALSE(isScreenUnlocked(QNScreenId::Friends));
    ASSERT_FALSE(isScreenBuilt(QNScreenId::Friends));
    EXPECT_FALSE(openScreen(QNScreenId::Friends));
    waitForText(text("Common.FunctionExpecting"));
    EXPECT_EQ(runningScreen()->sceneIndex(), QNSceneIndex::Town);
}

TEST_F(ScreenTable, EveryClosedScreenOpensAtTheStageThatItNames) {
    arriveAsNewRole(*this);
    // The pair sorts by level and then by stage, as numbers: 1-5 comes before 1-10, and both
    // before 2-1. The second loop relies on this order.
    std::map<std::pair<int, int>, std::vector<QNScreenId>> byStage;
    for (const QNScreenRow& row : screenRows()) {
        // Leaves out screens without a gate, those that nothing builds and those already open to a
        // new role; they have no opening to watch.
        if (!row.gate || !isScreenBuilt(row.id) || isScreenUnlocked(row.id)) continue;
        SCOPED_TRACE(row.name);
        const auto where = staticData().selectFuncOpenDest(*row.gate);
        ASSERT_TRUE(where) << "a screen that the player cannot be told how to open";
        int level = 0;
        int stage = 0;
        // Both numbers must be read for the result to be 2: "after stage 1-5" gives level 1 and
        // stage 5. Any other wording fails here with the text itself, and is not filed under 0-0.
        ASSERT_EQ(std::sscanf(where->c_str(), "after stage %d-%d", &level, &stage), 2) << *where;
        byStage[{level, stage}].push_back(row.id);
    }
    ASSERT_FALSE(byStage.empty());
    // In the campaign's order: no screen opens before the stage that it names, and each opens with that stage.
    for (const auto& [stage, screens] : byStage) {
        const std::string place = fmt::format("{}-{}", stage.first, stage.second);
        for (const QNScreenId id : screens)
            EXPECT_FALSE(isScreenUnlocked(id)) << screenRow(id).name << " before " << place;
        // Progress adds up from one round to the next. Each group is therefore checked as closed
        // with all earlier named stages already passed, which catches a screen that opens too
        // soon.
        passStagesThrough(server(), stage.first, stage.second);
        waitForReplies();
        wait(1);
        for (const QNScreenId id : screens)
            EXPECT_TRUE(isScreenUnlocked(id)) << screenRow(id).name << " after " << place;
    }
}

TEST_F(ScreenTable, TheLevelScreensUpgradeForAFullTeamSaysWhereFeedingOpens) {
    arriveAsNewRole(*this);  // who has not passed the stage that opens feeding
    // Sets the room for pets to the number already owned, so the team is exactly full: with 3 pets
    // the population becomes 3.
    ASSERT_TRUE(server().withPlayer(
        [](server::Player& player) { player.set(server::Standing::Population, player.snapshot().petdata_size()); }));
    // The change was made to the player on the server, so the client comes back before it goes on
    // to the level screen.
    comeBack(*this);
    boardTheAirship(*this);
    tap("Clover Gate");
    waitForText(text("Common.PopulationMaxWarning"));
    tap(text("Common.Upgrade"));
    waitForText(text("Common.FuncTip", "after stage 1-1"));
    // The upgrade leads to a screen that is still closed. The player gets the message and stays on
    // the level screen.
    EXPECT_EQ(runningScreen()->sceneIndex(), QNSceneIndex::Level);
}

}  // namespace
}  // namespace qan::test
