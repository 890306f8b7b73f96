// The goddess escort: the map of the goddesses under way, the roulette that calls one, her escort to the end and her
// pay, and robberies of the goddesses of others.

#include <algorithm>
#include <cmath>

#include "Activity/QNActivityLayer.h"
#include "Battle/QNBattleScene.h"
#include "Battle/QNPvPFailBoard.h"
#include "Battle/QNPvPSucessBoard.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Equipt/QNEquiptUpgrade.h"
#include "Escort/QNEscortGoddessCCB.h"
#include "Escort/QNEscortLayer.h"
#include "Escort/QNEscortSceneCCB.h"
#include "Localize/Text.h"
#include "PBEscort.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNLeftTabCell.h"
#include "UI/Qan/QNGoddessDetail.h"
#include "Widgets/VQXDialog.h"
#include "scene/Sprite.h"
#include "scene/Viewport.h"
#include "support/ArenaTeams.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/CampaignSetup.h"
#include "support/Journey.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;

// The fixture leads from the town to the map of goddesses. Its helpers wait on the state of the
// map and the popup, because the server's replies and the roulette's turning take differing
// numbers of frames.
class Escort : public Journey {
protected:
    // The map's state is null until the server's first answer, and the tests read through it
    // without asking, so this returns only once it is there. The reference is good while the
    // escort layer stays open.
    QNEscortSceneCCB& openMap() {
        tap(named("menu_activity"));
        waitFor<QNActivityLayer>();
        tap(named("enter"));
        QNEscortSceneCCB& map = *waitFor<QNEscortLayer>().map();
        waitForReplies();
        waitUntil([&] { return map.state() != nullptr; });
        return map;
    }

    /// Waits for the roulette to stop, and gives the goddess that it stopped on.
    int rouletteStop(QNEscortGoddessCCB& popup) {
        waitUntil([&] { return !popup.isSpinning(); }, 10);
        return popup.highlight();
    }

    // Counts the direct children of the node that carries the goddesses, so it holds as long as
    // nothing else is put straight into that node.
    int goddessesOnMap(const QNEscortSceneCCB& map) { return static_cast<int>(map.goddesses()->children().size()); }
};
AT_EVERY_SIZE(Escort);

TEST_P(Escort, PickedByTheRouletteRefreshedToTheBestEscortedToTheEndAndPaid) {
    arriveAsVeteran(*this);
    QNEscortSceneCCB& map = openMap();
    EXPECT_EQ(goddessesOnMap(map), 4) << "the server's players escort theirs";
    EXPECT_EQ(textOf(named("m_ttfCountDown")), text("Escort.NotEscorting"));
    EXPECT_EQ(count(named("ownGoddess")), 0) << "none of them is hers";
    screenshot("escort_map");

    tap(named("start"));
    auto& popup = waitFor<QNEscortGoddessCCB>();
    wait(1);
    EXPECT_TRUE(popup.isSpinning()) << "at least three seconds";
    screenshot("escort_roulette");
    const int first = rouletteStop(popup);
    // The highlight is an index from 0 to 4, in rising order up to the sun goddess at 4. Where the
    // first spin stops is chance, so the range alone can be checked.
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 4);
    EXPECT_EQ(textOf(named("callBest")), text("Escort.CallBest"));
    screenshot("escort_called");

    tap(named("callBest"));
    EXPECT_EQ(rouletteStop(popup), 4) << "the sun goddess";
    screenshot("escort_best");

    tap(named("startEscort"));
    waitForText("Your goddess sets out.");
    waitUntilGone(ofClass<QNEscortGoddessCCB>());
    EXPECT_EQ(goddessesOnMap(map), 5);
    EXPECT_EQ(map.state()->escortcd(), 1200);
    EXPECT_EQ(textOf(named("m_ttfEscortTime")), "1");
    wait(3);
    // After three seconds about 1197 of the 1200 remain. The limit of 1198 leaves a second for the
    // moment at which the countdown turns.
    EXPECT_LE(map.state()->escortcd(), 1198) << "the countdown runs";
    // A goddess's node is named after the id of the role that owns her, which is how one is found
    // and tapped throughout these journeys.
    const std::string hers = "goddess" + std::to_string(playerData().snapshot().id());
    EXPECT_EQ(count(named("ownGoddess")), 1);
    EXPECT_TRUE(sees(named("ownGoddess").within(named(hers)))) << "the word stands over her own goddess";
    screenshot("escort_under_way");

    // Tapping the start again while she is on her way only says so.
    tap(named("start"));
    waitForText(text("Escort.Escorting"));
    EXPECT_EQ(count(ofClass<QNEscortGoddessCCB>()), 0);

    // Her own goddess offers no robbery.
    tap(named("goddess" + std::to_string(playerData().snapshot().id())));
    EXPECT_EQ(waitFor<QNGoddessDetail>().getGoddessInfo()->ownerpid(), playerData().snapshot().id());
    EXPECT_EQ(count(text("Escort.Rob")), 0);
    // A tap in the corner, outside the detail, closes it.
    tapAt({5, 5});
    waitUntilGone(ofClass<QNGoddessDetail>());

    // A detail stays whole while the state that it came from is replaced: here, as her own goddess arrives.
    const PBGoddessInfo other = map.state()->goddesses(0);
    tap(named("goddess" + std::to_string(other.ownerpid())));
    const int shown = waitFor<QNGoddessDetail>().getGoddessInfo()->ownerpid();
    // This is the whole length of her escort, so her own goddess arrives and the state is replaced
    // while the other's detail is open.
    server().advanceTime(1200s);
    const std::string own = "goddess" + std::to_string(playerData().snapshot().id());
    waitUntil([&] { return map.state()->escortcd() == 0 && count(named(own)) == 0; });
    tap(text("Escort.Rob"));
    waitForReplies();
    MsgEscortRobRequest asked;
    ASSERT_EQ(server().requests(kEscortRob).size(), 1u);
    ASSERT_TRUE(asked.ParseFromString(server().requests(kEscortRob).back().payload));
    // The request must name the owner whom the detail showed before the state changed, so the
    // detail may not depend on the old state or on a place in the new list.
    EXPECT_EQ(asked.targetpid(), shown);
    // Her owner may have set out again meanwhile, and then there is a fight; else she has arrived.
    waitUntil([&] { return find<QNBattleScene>() || find<VQXDialog>(); });
    if (find<QNBattleScene>()) {
        watchBattle(*this);
        waitFor(text("Common.Confirm"));
        tap(text("Common.Confirm"));
    } else {
        EXPECT_EQ(textOf(containing("arrived")), "That goddess has arrived already.");
        tapAt(find<VQXDialog>()->confirmButton()->worldBox().center());
    }
    EXPECT_EQ(textOf(named("m_ttfCountDown")), text("Escort.NotEscorting"));

    tap(named("home"));
    waitUntilGone(ofClass<QNEscortLayer>());
    tap(named("close").within(ofClass<QNActivityLayer>()));
    waitUntilGone(ofClass<QNActivityLayer>());
    tap(named("menu_message"));
    tap(containing(text("Main.Prizes")));
    // Read after the possible fight, so that coins won there do not count. The pay comes with the
    // prize message and not on arrival, so the purse grows when "take" is tapped.
    const int coins = playerData().snapshot().money();
    tap(named("take"));
    waitForReplies();
    EXPECT_EQ(playerData().snapshot().money(), coins + 36000) << "the sun goddess's pay";
}

TEST_P(Escort, AGoddessIsRobbedTwiceAndThenNoMore) {
    arriveAsVeteran(*this);
    // Stronger than any of the server's players, whose levels stand around the veteran's, so that both robberies
    // are won.
    ASSERT_TRUE(server().withPlayer([](server::Player& player) { makeArenaTeam(player, true); }));
    openMap();
    const int coins = playerData().snapshot().money();
    // The goddess that the player sees best: the one furthest from the others on the map.
    const auto loneliest = [&] {
        Node* best = nullptr;
        float bestGap = -1;
        const auto goddesses = ofClass<Sprite>().within(ofClass<QNEscortSceneCCB>()).shown();
        for (Node* goddess : goddesses) {
            // The map's background is a sprite too. rfind with position 0 asks whether the name
            // begins with the word, which leaves the background out.
            if (goddess->name().rfind("goddess", 0) != 0) continue;
            // A goddess alone on the map keeps this huge gap and is still chosen, as it beats the
            // starting -1.
            float gap = 1e9f;
            for (Node* other : goddesses) {
                if (other != goddess && other->name().rfind("goddess", 0) == 0)
                    gap = std::min(gap, std::hypot(other->worldBox().center().x - goddess->worldBox().center().x,
                                                   other->worldBox().center().y - goddess->worldBox().center().y));
            }
            if (gap > bestGap) std::tie(best, bestGap) = std::pair(goddess, gap);
        }
        // Gives the name and not the node, as the same goddess is looked up again for three
        // robberies. An empty name means that none was in sight, and the test then stops.
        return best ? best->name() : std::string();
    };
    const std::string target = loneliest();
    ASSERT_FALSE(target.empty());
    int robbed = 0;
    const auto robHer = [&] {
        tap(named(target));
        // Copied, since the detail may be gone once the robbery starts. Her robmoney is added up
        // before the fight, so after the first win the purse must have grown by exactly that sum.
        const PBGoddessInfo goddess = *waitFor<QNGoddessDetail>().getGoddessInfo();
        EXPECT_EQ("goddess" + std::to_string(goddess.ownerpid()), target);
        robbed += goddess.robmoney();
        tap(text("Escort.Rob"));
    };

    robHer();
    watchBattle(*this);
    waitFor<QNPvPSucessBoard>();
    wait(0.5f);
    screenshot("escort_robbed");
    tap(text("Common.Confirm"));
    EXPECT_EQ(playerData().snapshot().money(), coins + robbed);

    robHer();
    watchBattle(*this);
    waitFor<QNPvPSucessBoard>();
    tap(text("Common.Confirm"));

    robHer();
    waitForText("She has been robbed enough on her way.");
    wait(0.5f);
    screenshot("escort_rob_refused");
    tapAt(waitFor<VQXDialog>().confirmButton()->worldBox().center());
    EXPECT_EQ(textOf(named("m_ttfRobTime")), "2") << "a refusal is no robbery";
}

TEST_P(Escort, AGoddessWithoutALengthTravelsAsOneOfTheUsualLength) {
    arriveAsVeteran(*this);
    QNEscortSceneCCB& map = openMap();
    // A push replaces the whole state, so the odd goddess is added to a copy of the present one
    // and the others stay on the map.
    MsgEscortInitResponse state = *dataManager().escorts().state();
    PBGoddessInfo& odd = *state.add_goddesses();
    odd.set_ownerpid(987654);
    odd.set_ownername("Odd");
    odd.set_quality(2);
    odd.set_lefttime(QNEscortSceneCCB::kUsualSeconds / 2);
    // No total length is given, so her progress cannot be worked out from it. With half of
    // kUsualSeconds left, the usual length puts her halfway.
    odd.set_totaltime(0);
    server().push(kEscortInitPush, state);
    waitUntil([&] { return map.state()->goddesses_size() == state.goddesses_size(); });
    // Halfway across the map, as far as the others have drifted.
    const auto& drawn = map.goddesses()->children();
    const auto found = std::ranges::find(drawn, "goddess987654", [](const RefPtr<Node>& node) { return node->name(); });
    ASSERT_NE(found, drawn.end());
    const Node& goddess = **found;
    const float mapWidth = map.size().width - 2 * QNEscortSceneCCB::kMargin;
    // Her position is relative to a node that itself drifts, so that node's x is added, and then
    // the centring of the map and the left margin are taken off. For a map of 2000, a window of
    // 1000 and a margin of 100, the path is 1800 long and the halfway point lies at 500 + 100 +
    // 900 = 1500, which gives 900 across.
    const float across = goddess.position().x + map.goddesses()->position().x -
                         (map.size().width - windowSize().width) / 2 - QNEscortSceneCCB::kMargin;
    EXPECT_NEAR(across, mapWidth / 2, 1) << goddess.position().x;
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Escort, ARefusedRobberyLeavesTheGainsHeard) {
    arriveAsVeteran(*this);
    QNEscortSceneCCB& map = openMap();
    // An assertion that stops the test, because goddesses(0) may not be read from an empty list.
    ASSERT_GT(map.state()->goddesses_size(), 0);
    tap(named("goddess" + std::to_string(map.state()->goddesses(0).ownerpid())));
    waitFor<QNGoddessDetail>();
    server().refuseNext(kEscortRob);
    tap(text("Escort.Rob"));
    waitForReplies();
    wait(0.3f);
    EXPECT_EQ(server().requests(kEscortRob).size(), 1u);
    EXPECT_FALSE(find<QNBattleScene>());
    // If a refused robbery left this flag off, the player would hear no sound for gains made
    // later.
    EXPECT_TRUE(playerData().getPlayObtainSound());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Escort, ANewcomerWhoRobsAServerPlayersGoddessLosesToHerGuardsAndTakesNothing) {
    arriveAsNewRole(*this);
    passStagesThrough(server(), 2, 3);  // where the escort opens
    wait(1);
    readOpenedFunctions(*this);
    QNEscortSceneCCB& map = openMap();
    ASSERT_GT(map.state()->goddesses_size(), 0);
    const int coins = playerData().snapshot().money();
    tap(named("goddess" + std::to_string(map.state()->goddesses(0).ownerpid())));
    waitFor<QNGoddessDetail>();
    tap(text("Escort.Rob"));
    // Her team is not strengthened here, as it is in the journey of the two robberies, so the
    // guards win.
    watchBattle(*this);
    waitFor<QNPvPFailBoard>();
    wait(0.5f);
    screenshot("escort_rob_lost");

    // The way to grow stronger, and back: the map is built once, and its goddesses go on drifting.
    tap(text("Main.EquiptUpgrade"));
    waitFor<QNEquiptUpgrade>();
    tap(named("close"));
    waitUntilGone(ofClass<QNEquiptUpgrade>());
    waitForReplies();
    // The background is the one sprite that is not a goddess. Were the map built again on the way
    // back, the sprites would be counted twice.
    EXPECT_EQ(count(ofClass<Sprite>().within(ofClass<QNEscortSceneCCB>())), 1 + map.state()->goddesses_size())
        << "one background, and each goddess once";
    const float drifted = map.goddesses()->position().x;
    wait(2);
    // The node that carries the goddesses moves as a whole, so its x has to grow again after the
    // return from the upgrade screen.
    EXPECT_GT(map.goddesses()->position().x, drifted);
    tap(text("Common.Confirm"));
    waitUntilGone(ofClass<QNPvPFailBoard>());
    EXPECT_EQ(playerData().snapshot().money(), coins);
    EXPECT_EQ(textOf(named("m_ttfRobTime")), "1") << "a robbery lost is a robbery tried";
    // The first check reads what the game shows after the fight. The refresh brings the server's
    // own count, which must agree with it.
    tap(named("refresh"));
    waitForReplies();
    EXPECT_EQ(textOf(named("m_ttfRobTime")), "1") << "as the server counts";
}

}  // namespace
}  // namespace qan::test
