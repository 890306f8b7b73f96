// The boss raid by taps: a boss found on the stages, the hub and its list, a boss's board, mana bought, the team set
// and the attacks until the boss falls, the result and the damage ranking, the feats awards, the kill's share, the
// standings and the rules, and a boss that escapes while its board is open.

#include "Battle/BattleScreens.h"
#include "Battle/QNBattleScene.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Evil/QNEvilAward.h"
#include "Evil/QNEvilBuyTime.h"
#include "Evil/QNEvilDetail.h"
#include "Evil/QNEvilExplain.h"
#include "Evil/QNEvilFeatRank.h"
#include "Evil/QNEvilItem.h"
#include "Evil/QNEvilList.h"
#include "Evil/QNEvilMain.h"
#include "Evil/QNEvilResult.h"
#include "Homeland/QNMainScene1.h"
#include "Level/QNLevelScene.h"
#include "Localize/Text.h"
#include "LoginDays/QNLoginDaysLayer.h"
#include "Net/PendingRequests.h"
#include "PBDemonor.pb.h"
#include "PBPlayer.pb.h"
#include "Team/QNBuffList.h"
#include "Team/QNTalentInfo.h"
#include "Team/QNTalentList.h"
#include "Team/QNTeamCCBNode.h"
#include "UI/QNNetworkLoading.h"
#include "Widgets/VQXDialog.h"
#include "core/Clock.h"
#include "game/Call.h"
#include "game/Player.h"
#include "game/RuleTable.h"
#include "support/ArenaTeams.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/HeadlessClient.h"
#include "support/Journey.h"
#include "support/LevelSteps.h"
#include "support/OtherPlayer.h"
#include "support/SampleBattles.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace std::chrono;

/// The longest that a replayed battle may take.
constexpr float kBattlePatience = 240;

// The helpers follow the player's way and build on each other: findBoss, openHub, openList,
// openBoss, attack, closeResult. Each expects the screen that the one before it leaves open. What
// the client sent is read from the server's record of requests, and what it knows from playerData
// and dataManager.
class Raid : public Journey {
protected:
    /// Three battles won on stages find a boss, as the server counts them.
    void findBoss() {
        // The deed is recorded on the server directly, so no stage has to be played. The replies
        // are awaited because the client learns of the boss from what the server sends next.
        ASSERT_TRUE(server().withPlayer([](server::Player& player) { player.record(server::Deed::WinBattle, 0, 3); }));
        waitForReplies();
    }

    QNEvilMain& openHub() {
        // The toggle is tapped just when the entry is hidden, since a tap on an open menu would
        // fold it away.
        if (!sees(named("menu_evil"))) tap(named("menuToggle"));
        tap(named("menu_evil"));
        QNEvilMain& hub = waitFor<QNEvilMain>();
        wait(0.5f);
        return hub;
    }

    // Needs the hub to be open, for its button is found by its text.
    QNEvilList& openList() {
        tap(text("Evil.Bosses"));
        QNEvilList& list = waitFor<QNEvilList>();
        wait(0.5f);
        return list;
    }

    // Taps a row of the open list; the tests here have a single boss in it.
    QNEvilDetail& openBoss() {
        tap(ofClass<QNEvilItem>());
        QNEvilDetail& detail = waitFor<QNEvilDetail>();
        wait(0.5f);
        return detail;
    }

    // Takes the first boss from the client's copy of the list, not from the server, so the list
    // must have arrived before. The tests call it once a boss's board is open.
    static const DemonorData& boss() {
        const auto list = dataManager().raid().list();
        EXPECT_TRUE(list && list->demonors_size() > 0);
        return list->demonors(0);
    }

    /// From the boss's board: the team screen, its button, the battle, and its result.
    QNEvilResult& attack(const std::string& button) {
        tap(text(button));
        waitForText(text("Evil.BeginBattle"));
        wait(0.5f);
        // The layout is checked and pictured at the first attack of a test; later attacks skip
        // this, as the team screen is the same.
        if (!m_teamShot) {
            // The battle's button stands whole within the board of the postures, not across its edge.
            const auto* team = find<QNTeamCCBNode>();
            const Node* label = find<Node>(text("Evil.BeginBattle"));
            // The label is just the words, so its parent must be the Button, whose box is the one
            // to measure.
            EXPECT_TRUE(team && label && dynamic_cast<const Button*>(label->parent()));
            if (team && label && label->parent()) {
                const Rect board = team->postureBoard()->worldBox();
                // Inside this block the name button means the rectangle and hides the text key of
                // the same name.
                const Rect button = label->parent()->worldBox();
                // Both boxes are upright rectangles, so if two opposite corners of the button lie
                // in the board, the whole button does.
                EXPECT_TRUE(board.contains(button.origin) && board.contains({button.maxX(), button.maxY()}))
                    << "the button crosses the board's edge";
            }
            screenshot("raid-team");
        }
        m_teamShot = true;
        tap(text("Evil.BeginBattle"));
        // The battle is replayed in full before its result opens, hence a far longer patience than
        // for other screens.
        QNEvilResult& result = waitFor<QNEvilResult>(kBattlePatience);
        wait(0.5f);
        return result;
    }

    void closeResult() {
        // The button is looked for within the result, because other layers have an onConfirmClick
        // of their own, such as the damage ranking.
        tap(named("onConfirmClick").within(ofClass<QNEvilResult>()));
        waitUntilGone(ofClass<QNEvilResult>());
    }

    // The types of the ranking requests in the order sent, counted from the first login on, so the
    // town's greeting comes first.
    auto rankingTypes() {
        return sentFields<MsgDemonorRanklistRequest>(kDemonorRanklist, &MsgDemonorRanklistRequest::type);
    }

    // The kinds of attack in the order sent, which shows what the buttons asked for rather than
    // what the screen says.
    auto attackTypes() {
        return sentFields<MsgDemonorBattleRequest>(kDemonorBattle, &MsgDemonorBattleRequest::atktype);
    }

    bool m_teamShot = false;
};
AT_EVERY_SIZE(Raid);

TEST_P(Raid, ABossFoundIsAttackedNormallyAndDoubledUntilItFallsAndItsKillIsShared) {
    arriveAsVeteran(*this);
    findBoss();
    // This flag marks a boss that the player has not looked at yet; opening the list, not the hub,
    // puts it out.
    EXPECT_TRUE(playerData().getNewEvil());
    QNEvilMain& hub = openHub();
    EXPECT_TRUE(sees(containing("N")));
    EXPECT_EQ(textOf(named("m_feats")), std::to_string(playerData().snapshot().feats()));
    screenshot("raid-hub");

    openList();
    EXPECT_FALSE(playerData().getNewEvil()) << "the list has been seen";
    EXPECT_EQ(count(ofClass<QNEvilItem>()), 1);
    EXPECT_TRUE(sees(containing(kHeroName)));
    screenshot("raid-list");

    openBoss();
    // The maximum is copied before the first strike, while the boss is still whole, so both
    // numbers of the label are equal.
    const int hpMax = boss().hpmax();
    EXPECT_EQ(textOf(named("m_hp")), text("Evil.Hp", hpMax, hpMax));
    // The veteran arrives with full mana, 12 of 12, on which the later counts rest.
    EXPECT_EQ(textOf(named("m_aoli")), text("Evil.Hp", 12, 12));
    screenshot("raid-detail");

    // Full of mana, there is nothing to buy.
    tap(named("onBuyAoli"));
    waitForText(text("Evil.CantBuyAoli"));

    attack("Evil.Attack");
    // A normal attack costs one mana: 12 becomes 11.
    EXPECT_EQ(playerData().snapshot().aule(), 11);
    // The finder of a boss that still stands is asked once, over the result, whether to share it.
    waitForText(text("Evil.ShareTip"));
    screenshot("raid-result");
    // The dialog lies over the result, and it must be answered before the result's buttons can be
    // used.
    tap(Target(text("Common.Confirm")).within(ofClass<VQXDialog>()));
    waitForReplies();
    EXPECT_EQ(server().requests(kDemonorShare).size(), 1U);

    tap(text("Evil.DamageRankButton"));
    waitFor<QNEvilDamageRank>();
    wait(0.5f);
    EXPECT_TRUE(sees(containing(kHeroName).within(ofClass<QNEvilDamageRank>())));
    screenshot("raid-damage-rank");
    tap(named("onConfirmClick").within(ofClass<QNEvilDamageRank>()));
    waitUntilGone(ofClass<QNEvilDamageRank>());
    // A veteran's feats have awards waiting, which the result's confirm opens.
    closeResult();
    waitFor<QNEvilAward>();
    wait(0.5f);
    screenshot("raid-awards");
    // The coins are noted before the award is taken, and the test asks for more afterwards, not
    // for an exact sum.
    const int coins = playerData().snapshot().money();
    tap(text("Evil.AwardPrize", text("Common.Coin"), 15000));
    waitForReplies();
    EXPECT_GT(playerData().snapshot().money(), coins);
    tap(named("onCloseClick").within(ofClass<QNEvilAward>()));
    waitUntilGone(ofClass<QNEvilAward>());

    // Buying mana, then doubled attacks until the boss falls, buying more whenever it runs out.
    ASSERT_TRUE(sees(ofClass<QNEvilDetail>()));
    tap(named("onBuyAoli"));
    waitFor<QNEvilBuyTime>();
    screenshot("raid-buy");
    tap(text("Evil.BuyOne"));
    waitForReplies();
    // One bought mana fills the gap that the normal attack left: 11 becomes 12.
    EXPECT_EQ(playerData().snapshot().aule(), 12);

    // The loop ends when a victory closes the board. The bound of 30 keeps a boss that will not
    // fall from running the test forever, and the check after the loop then fails.
    for (int attacks = 0; attacks < 30 && sees(ofClass<QNEvilDetail>()); ++attacks) {
        // With less than 2 mana no doubled attack is tried; 12 are added on the server first, and
        // the replies are awaited so that the client knows of them.
        if (playerData().snapshot().aule() < 2) {
            ASSERT_TRUE(server().withPlayer([](server::Player& player) { player.add(server::Purse::Aule, 12); }));
            waitForReplies();
        }
        attack("Evil.DoubleAttack");
        closeResult();
        // The awards may open again after a result and would cover the attack button in the next
        // round.
        if (sees(ofClass<QNEvilAward>())) tap(named("onCloseClick").within(ofClass<QNEvilAward>()));
    }
    EXPECT_FALSE(sees(ofClass<QNEvilDetail>())) << "a victory closes the boss's board";
    EXPECT_THAT(attackTypes(), testing::Contains(ATK_DEMONOR_DOUBLE));
    // The attack before the loop was the normal one, so it must stand first in the record.
    EXPECT_EQ(attackTypes().front(), ATK_DEMONOR_NORMAL);

    // The list shows the chest of the fallen boss; a tap takes the share of its kill.
    waitForReplies();
    wait(0.5f);
    EXPECT_TRUE(sees(containing(text("Evil.GetPrizeTip"))));
    screenshot("raid-fallen");
    tap(ofClass<QNEvilItem>());
    waitFor<QNEvilDefeatPrize>();
    wait(0.5f);
    screenshot("raid-kill");
    tap(named("onConfirmClick").within(ofClass<QNEvilDefeatPrize>()));
    // Taking the share removes the row, so the list, which held one boss, is now empty.
    EXPECT_EQ(count(ofClass<QNEvilItem>()), 0);
    screenshot("raid-list-empty");
    // The hub's reference is not needed further; the cast keeps the compiler from warning of an
    // unused variable.
    static_cast<void>(hub);
}

// One side plays through the screens, while Bo is a bare client that speaks the protocol, so each
// can be checked against the other on the same boss.
TEST_P(Raid, TwoPlayersAttackOneBossAndEachSeesTheOthersDamageInItsStandings) {
    arriveAsVeteran(*this);
    findBoss();
    OtherPlayer bo(server(), "Bo");
    ASSERT_TRUE(bo.isIn());
    // Bo, the role that logged in last, fights with its hero alone, and so leaves the boss standing.
    ASSERT_TRUE(server().withPlayer([](server::Player& player) { makeArenaTeam(player, false); }));
    openHub();
    openList();
    openBoss();
    // The id and the maximum are copied now, because the list is replaced as the strikes come in,
    // and Bo's replies are matched by this id.
    const int bossId = boss().id();
    const int hpMax = boss().hpmax();
    const std::string me = playerData().snapshot().name();

    // The finder strikes first, by taps.
    attack("Evil.Attack");
    waitForText(text("Evil.ShareTip"));
    tap(Target(text("Common.Confirm")).within(ofClass<VQXDialog>()));
    waitForReplies();
    closeResult();
    // Whether awards are waiting is not this test's matter, so they are closed if they open.
    if (sees(ofClass<QNEvilAward>())) tap(named("onCloseClick").within(ofClass<QNEvilAward>()));

    // Bo, on another client, finds the same boss in the world's list and strikes it: its standings name the finder.
    const auto bosses = bo.client().ask(kDemonorList, MsgDemonorListRequest()).replyTo(kDemonorList);
    ASSERT_THAT(bosses.demonors(), testing::Contains(testing::Property(&DemonorData::id, bossId)));
    MsgDemonorBattleRequest blow;
    blow.set_id(bossId);
    blow.set_atktype(ATK_DEMONOR_NORMAL);
    const MsgDemonorBattleResponse hit = bo.client().ask(kDemonorBattle, blow).replyTo(kDemonorBattle);
    // A blow without damage would make the comparison of the boss's health at the end say nothing.
    ASSERT_GT(hit.damage(), 0);
    // The reply to the blow carries the standings, and the finder's earlier strike must already be
    // in them.
    EXPECT_THAT(hit.currranks(), testing::Contains(testing::Property(&PBRankListData::pname, me)));
    EXPECT_THAT(hit.currranks(), testing::Contains(testing::Property(&PBRankListData::pname, "Bo")));

    // The finder's next strike shows Bo's damage beside its own.
    attack("Evil.Attack");
    tap(text("Evil.DamageRankButton"));
    waitFor<QNEvilDamageRank>();
    wait(0.5f);
    EXPECT_TRUE(sees(containing(me).within(ofClass<QNEvilDamageRank>())));
    EXPECT_TRUE(sees(containing("Bo").within(ofClass<QNEvilDamageRank>()))) << "the other player's damage counts";
    screenshot("raid-two-players");
    tap(named("onConfirmClick").within(ofClass<QNEvilDamageRank>()));
    waitUntilGone(ofClass<QNEvilDamageRank>());
    // Both players' strikes have worn the one boss down.
    const auto after = bo.client().ask(kDemonorList, MsgDemonorListRequest()).replyTo(kDemonorList);
    const auto shared = std::ranges::find(after.demonors(), bossId, &DemonorData::id);
    ASSERT_NE(shared, after.demonors().end());
    // Strictly less, because Bo's blow alone would leave exactly this much. If the maximum were
    // 1000 and the blow 100, 900 would mean that the finder's strikes were lost.
    EXPECT_LT(shared->hp(), hpMax - hit.damage());
}

TEST_P(Raid, TheStandingsInEveryModeAndTheRulesOnce) {
    arriveAsVeteran(*this);
    // The server's players hunt bosses of their own meanwhile, and so stand in both rankings.
    for (int hour = 0; hour < 8; ++hour) {
        server().advanceTime(hours(1));
        wait(0.2f);
    }
    openHub();
    tap(text("Evil.Rankings"));
    QNEvilFeatRank& board = waitFor<QNEvilFeatRank>();
    waitForReplies();
    wait(0.5f);
    screenshot("raid-feats-ranking");
    static_cast<void>(board);
    // The button switches from feats to damage, and the next tap switches back; each switch asks
    // the server again, even for a ranking already shown.
    tap(named("onBtnClick"));
    waitForReplies();
    wait(0.5f);
    screenshot("raid-damage-ranking");
    tap(named("onBtnClick"));
    waitForReplies();
    // The first by feats were the town's greeting.
    EXPECT_THAT(rankingTypes(), testing::ElementsAre(RANKLIST_FEATS, RANKLIST_FEATS, RANKLIST_DAMAGE, RANKLIST_FEATS));
    tap(named("onCloseClick").within(ofClass<QNEvilFeatRank>()));
    waitUntilGone(ofClass<QNEvilFeatRank>());

    tap(named("onExplainClick"));
    waitFor<QNEvilExplain>();
    waitForReplies();
    wait(0.5f);
    EXPECT_TRUE(sees(containing("Bosses roam the stages")));
    screenshot("raid-rules");
    tap(named("onCloseClick").within(ofClass<QNEvilExplain>()));
    waitUntilGone(ofClass<QNEvilExplain>());
    tap(named("onExplainClick"));
    waitFor<QNEvilExplain>();
    wait(0.5f);
    // The second opening gets half a second in which a request could go out, yet the count stays
    // at the first one.
    EXPECT_EQ(server().requests(kDemonorDesc).size(), 1U) << "the rules are asked for once";
}

// No hours pass here, unlike in the test above, so nobody has hunted and both rankings are empty.
TEST_P(Raid, StandingsThatNobodyHasEnteredSaySoInWords) {
    arriveAsVeteran(*this);
    // The rest depends on this: a rank of 0 means not ranked and is shown in words, not as a
    // number.
    ASSERT_EQ(playerData().snapshot().demonorrank(), 0);
    openHub();
    EXPECT_EQ(textOf(named("m_rank")), text("Evil.NotRanked"));
    tap(text("Evil.Rankings"));
    waitFor<QNEvilFeatRank>();
    waitForReplies();
    wait(0.5f);
    EXPECT_EQ(count(ofClass<QNFeatRankCell>()), 0);
    EXPECT_EQ(textOf(named("m_feat")), text("Evil.NotRanked"));
    EXPECT_EQ(textOf(named("m_hurt")), text("Evil.NotRanked"));
    EXPECT_TRUE(sees(text("Evil.NoFeatsYet")));
    screenshot("raid-standings-empty");
    tap(named("onBtnClick"));
    waitForReplies();
    wait(0.5f);
    EXPECT_TRUE(sees(text("Evil.NoDamageYet")));
    // The words for the one ranking must give way to those for the other, not stand beside them.
    EXPECT_FALSE(sees(text("Evil.NoFeatsYet")));
}

TEST_F(Raid, TheHubsTeamButtonOpensTheFormationThatTheRaidFightsWith) {
    arriveAsVeteran(*this);
    openHub();
    tap(text("Evil.Team"));
    waitForText(text("Main.Formation"));
    waitForReplies();
    // The formation takes the hub's place instead of opening over it.
    EXPECT_FALSE(sees(ofClass<QNEvilMain>()));
}

TEST_F(Raid, ARefusedRankingLeavesTheBoardsButtonsWorking) {
    arriveAsVeteran(*this);
    // The rule is added after the arrival, so the town's greeting was still answered, and every
    // later ranking request is refused.
    server().addRules([](server::RuleTable& rules) {
        rules.add(kDemonorRanklist, [](server::Call& call, const MsgDemonorRanklistRequest&) {
            return server::Reply<MsgDemonorRanklistResponse>(call.refuse("The rankings are being counted."));
        });
    });
    openHub();
    tap(text("Evil.Rankings"));
    waitFor<QNEvilFeatRank>();
    waitForText("The rankings are being counted.");
    // If the notice came as a dialog it would lie over the board, so it is confirmed before the
    // button is tried.
    if (sees(ofClass<VQXDialog>())) tap(Target(text("Common.Confirm")).within(ofClass<VQXDialog>()));
    waitForReplies();
    wait(0.5f);
    tap(named("onBtnClick"));
    waitForReplies();
    // After the town's greeting, the hub's refused request and the button's.
    EXPECT_EQ(server().requests(kDemonorRanklist).size(), 3U) << "the notice did not leave the button dead";
}

TEST_P(Raid, TheTownGreetsEachLoginWithTheFirstFiveByFeatsOnce) {
    arriveAsVeteran(*this);
    EXPECT_THAT(rankingTypes(), testing::ElementsAre(RANKLIST_FEATS)) << "the arrival has confirmed them away";
    // The server's players hunt bosses meanwhile, and so stand in the rankings of the next login.
    for (int hour = 0; hour < 8; ++hour) {
        server().advanceTime(hours(1));
        wait(0.2f);
    }
    // The server lives on through the relaunch and keeps its record, which is why the greeting of
    // the second login is counted as the second request.
    relaunch();
    reachTitle(*this);
    tap("Play");
    waitFor<QNMainScene1>();
    waitForReplies();
    // The login days may or may not open at this login; if they do, they are closed first so that
    // the greeting can be reached.
    if (sees(ofClass<QNLoginDaysLayer>())) {
        tap(named("onCloseClick").within(ofClass<QNLoginDaysLayer>()));
        waitUntilGone(ofClass<QNLoginDaysLayer>());
    }
    waitFor<QNEvilFeatRankLayer>();
    wait(0.5f);
    EXPECT_TRUE(sees(Target(text("Common.Confirm")).within(ofClass<QNEvilFeatRankLayer>())));
    EXPECT_THAT(rankingTypes(), testing::ElementsAre(RANKLIST_FEATS, RANKLIST_FEATS));
    EXPECT_GT(count(ofClass<QNFeatRankCell>()), 0);
    screenshot("raid-town-standings");
    tap(named("onBtnClick").within(ofClass<QNEvilFeatRankLayer>()));
    waitUntilGone(ofClass<QNEvilFeatRankLayer>());

    // Off to the stages and back: the town does not greet again within the login.
    boardTheAirship(*this);
    tap(named("closeLevels"));
    waitUntilGone(ofClass<QNLevelScene>());
    waitForReplies();
    // A greeting that came late would show within this second. The request count is checked as
    // well, so one that was asked for but not shown would be noticed too.
    wait(1);
    EXPECT_FALSE(sees(ofClass<QNEvilFeatRankLayer>()));
    EXPECT_EQ(rankingTypes().size(), 2U);
}

TEST_F(Raid, BoughtManaEndsTheWaitByItsChangesAloneOrByTheTimeOut) {
    arriveAsVeteran(*this);
    findBoss();
    // Full mana cannot be topped up, so 4 of the 12 are spent first, which leaves 8.
    ASSERT_TRUE(server().withPlayer([](server::Player& player) { ASSERT_TRUE(player.spend(server::Purse::Aule, 4)); }));
    // A server that sends the new mana but no notice after it.
    server().addRules([](server::RuleTable& rules) {
        rules.add(kDemonorAuleBuy, [](server::Call& call, const MsgDemonorAuleBuyRequest& bought) {
            // The handler changes the player and returns nothing, so the client hears of the
            // changed mana alone.
            call.player().add(server::Purse::Aule, bought.num());
        });
    });
    openHub();
    openList();
    openBoss();
    const auto buyOne = [this] {
        tap(named("onBuyAoli"));
        waitFor<QNEvilBuyTime>();
        tap(text("Evil.BuyOne"));
        waitUntilGone(ofClass<QNEvilBuyTime>());
    };

    buyOne();
    waitForReplies();
    wait(0.5f);
    // The 8 that were left and the one bought make 9, in the player's data and on the board alike.
    EXPECT_EQ(playerData().snapshot().aule(), 9);
    EXPECT_EQ(textOf(named("m_aoli")), text("Evil.Hp", 9, 12));
    EXPECT_FALSE(sees(ofClass<QNNetworkLoading>())) << "the changes end the wait";

    // Then one that never answers.
    server().addRules([](server::RuleTable& rules) {
        rules.add(kDemonorAuleBuy, [](server::Call&, const MsgDemonorAuleBuyRequest&) {});
    });
    buyOne();
    // After two seconds without an answer the loading overlay must be up; these seconds already
    // count towards the time-out awaited next.
    wait(2);
    EXPECT_TRUE(sees(ofClass<QNNetworkLoading>()));
    waitForText(text("Common.NoAnswer"), kRequestTimeout);
    EXPECT_FALSE(sees(ofClass<QNNetworkLoading>())) << "the time-out ends the wait";
    // The board's close button must work again once the overlay is gone.
    tap(named("onCloseClick").within(ofClass<QNEvilDetail>()));
    waitUntilGone(ofClass<QNEvilDetail>());
}

TEST_F(Raid, AnAttackAnsweredWithoutABattleShowsItsResultAtOnce) {
    arriveAsVeteran(*this);
    findBoss();
    server().addRules([](server::RuleTable& rules) {
        // The reply names the boss, the damage and the feats but holds no battle, so there is
        // nothing to replay.
        rules.add(kDemonorBattle,
                  [](server::Call&, const MsgDemonorBattleRequest& attack) -> server::Reply<MsgDemonorBattleResponse> {
                      MsgDemonorBattleResponse reply;
                      reply.set_demonorid(attack.id());
                      reply.set_atktype(attack.atktype());
                      reply.set_damage(120);
                      reply.set_featsgot(7);
                      return reply;
                  });
    });
    openHub();
    openList();
    openBoss();
    const int hpMax = boss().hpmax();
    bool battled = false;
    tap(text("Evil.Attack"));
    waitForText(text("Evil.BeginBattle"));
    wait(0.5f);
    tap(text("Evil.BeginBattle"));
    // The condition is looked at again and again until the result shows, and battled stays true
    // once set, so a battle scene that came and went is noticed as well.
    watchUntil(*this, [&] {
        battled = battled || sees(ofClass<QNBattleScene>());
        return sees(ofClass<QNEvilResult>());
    });
    EXPECT_FALSE(battled);
    EXPECT_EQ(textOf(named("m_prize").within(ofClass<QNEvilResult>())), "7");
    // The reply gives the damage but no remaining health, so the board has to take the 120 off by
    // itself.
    EXPECT_EQ(textOf(named("m_hp").within(ofClass<QNEvilDetail>())), text("Evil.Hp", hpMax - 120, hpMax));
}

TEST_P(Raid, ABossThatEscapesWhileItsBoardIsOpenSaysSo) {
    arriveAsVeteran(*this);
    findBoss();
    openHub();
    openList();
    openBoss();
    // Two hours and one second, 7201 seconds, so the boss's stay is just over.
    constexpr int kStay = 2 * 60 * 60 + 1;
    // Both clocks are moved by the same amount: the client's, by which the board counts down, and
    // the server's, by which the boss leaves. With one alone, the two would disagree.
    Clock::sharedInstance().advance(kStay);
    server().advanceTime(seconds(kStay));
    wait(1.5f);
    EXPECT_EQ(textOf(named("m_escapeTime")), text("Evil.Escaped"));
    screenshot("raid-escaped");
    tap(named("onCloseClick").within(ofClass<QNEvilDetail>()));
    waitUntilGone(ofClass<QNEvilDetail>());
    // Closing the board leads back to the list, whose row must tell the same.
    EXPECT_TRUE(sees(containing(text("Evil.Escaped"))));
}

/// Raid battles as the boss's board replays them, over a blank screen.
class RaidBattles : public Journey {
protected:
    // There is no login in these tests, so the player's data is filled by hand before a battle can
    // read it.
    RaidBattles() {
        m_host = &launchBlankScreen();
        playerData().initWithData(makePlayer());
    }

    QNSceneLayer* m_host = nullptr;
};

TEST_F(RaidBattles, FiftySeededBattlesAtEverySpeedEndAndTellTheirResultOnce) {
    int won = 0;
    // The seed decides the sample, so a failure can be repeated from the number that SCOPED_TRACE
    // prints.
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        SCOPED_TRACE(seed);
        const RaidSample sample = sampleRaidBattle(seed);
        // Two seeds in a row share a speed: 0 and 1 run at 1, 2 and 3 at 2, 4 and 5 at 3, and 6
        // starts again at 1.
        playerData().setBattleSpeed(static_cast<int>(seed / 2 % 3) + 1);
        // A list and not a single flag, so that a result told twice would leave two entries.
        std::vector<bool> results;
        startBattle(*m_host, sample.battle.script,
                    {.background = "map/battle1.jpg",
                     .transit = BattleTransit::Fade,
                     .buff = sample.doubled ? QNEvilDetail::kDoubleBuff : -1.0f,
                     .onEnd = [&results](bool victory) { results.push_back(victory); }});
        waitFor<QNBattleScene>();
        watchUntil(*this, [&] { return !results.empty(); });
        // Two further seconds give a second call of onEnd the time to happen and the battle's
        // layers the time to go.
        wait(2);
        EXPECT_THAT(results, testing::ElementsAre(sample.battle.isWon()));
        EXPECT_EQ(m_host->getTopPopLayer(), nullptr);
        won += sample.battle.isWon() ? 1 : 0;
    }
    // Fifty wins or fifty defeats would leave one of the two endings untried.
    EXPECT_GT(won, 0) << "some bosses fall";
    EXPECT_LT(won, 50) << "and some stand";
}

}  // namespace
}  // namespace qan::test
