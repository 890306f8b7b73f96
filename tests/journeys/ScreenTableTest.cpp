#include <fmt/core.h>

#include <algorithm>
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
#include "Localize/Text.h"
#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetScreens.h"
#include "Team/TeamScreens.h"
#include "UI/Popup.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/LevelSteps.h"
#include "support/ScreenSteps.h"

namespace qan::test {
namespace {

using testing::IsEmpty;

class ScreenTable : public Journey {};

AT_EVERY_SIZE(ScreenTable);

TEST_P(ScreenTable, EveryScreenOpensWithoutAnError) {
    arriveAsVeteran(*this);
    for (const QNScreenRow& row : screenRows()) {
        // Leaving the game, and a map that the server has let the player into, are journeys of their own.
        if (row.id == QNScreenId::Login || row.id == QNScreenId::ChangeServer || row.id == QNScreenId::Map) continue;
        if (isSubPage(row)) continue;  // Opened over their page below.
        SCOPED_TRACE(row.name);
        const RefPtr<Node> screen = openScreen(row.id);
        wait(1);
        waitForReplies();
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
    ASSERT_EQ(runningScreen()->sceneIndex(), QNSceneIndex::Town);
    EXPECT_TRUE(openScreen(QNScreenId::Login));
    wait(1);
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_P(ScreenTable, EverySubPageOpensOverTheRosterWithoutAnError) {
    arriveAsVeteran(*this);
    ASSERT_TRUE(openScreen(QNScreenId::PetList));
    wait(1);
    const SubPages pages(*this);
    ASSERT_EQ(pages.missing(), "");
    for (const QNScreenRow& row : screenRows()) {
        if (!isSubPage(row)) continue;
        SCOPED_TRACE(row.name);
        const RefPtr<Node> page = pages.open(row.id);
        wait(1);
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->isOnStage());
        screenshot(fmt::format("table-{}", row.name));
        EXPECT_THAT(takeErrors(), IsEmpty());

        QNNavigationController* roster = sceneManager().getCurrentNavigationCtrl();
        ASSERT_TRUE(roster);
        row.showing == QNShowing::Presented ? roster->popLayer() : closePopup(*page);
        wait(1);
        EXPECT_FALSE(page->isOnStage());
    }
}

TEST_F(ScreenTable, AScreenNotBuiltIsComingSoonAndAClosedOneSaysWhereItOpens) {
    arriveAsNewRole(*this);
    ASSERT_FALSE(isScreenUnlocked(QNScreenId::Arena));
    EXPECT_FALSE(openScreen(QNScreenId::Arena));
    waitForText(text("Common.FuncTip", "in a later update"));
    wait(3);

    // Closed, and nothing makes it yet: the database does not say where it opens.
    ASSERT_FALSE(isScreenUnlocked(QNScreenId::Friends));
    ASSERT_FALSE(isScreenBuilt(QNScreenId::Friends));
    EXPECT_FALSE(openScreen(QNScreenId::Friends));
    waitForText(text("Common.FunctionExpecting"));
    EXPECT_EQ(runningScreen()->sceneIndex(), QNSceneIndex::Town);
}

TEST_F(ScreenTable, TheLevelScreensUpgradeForAFullTeamSaysWhereFeedingOpens) {
    arriveAsNewRole(*this);  // who has not passed the stage that opens feeding
    ASSERT_TRUE(server().withPlayer(
        [](server::Player& player) { player.set(server::Standing::Population, player.snapshot().petdata_size()); }));
    comeBack(*this);
    boardTheAirship(*this);
    tap("Clover Gate");
    waitForText(text("Common.PopulationMaxWarning"));
    tap(text("Common.Upgrade"));
    waitForText(text("Common.FuncTip", "after stage 1-1"));
    EXPECT_EQ(runningScreen()->sceneIndex(), QNSceneIndex::Level);
}

}  // namespace
}  // namespace qan::test
