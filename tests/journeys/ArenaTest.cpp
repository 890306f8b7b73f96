// The arena from the town: its stages scrolled, challenges won and lost, challenges bought, its rules and top ten,
// and the leaderboards, from the menu and from the arena, whose rows open another player's team.

#include <algorithm>

#include <fmt/format.h>

#include "Battle/QNBattleScene.h"
#include "Battle/QNPvPSucessBoard.h"
#include "Data/QNDataManager.h"
#include "Data/QNFunctionDef.h"
#include "Data/QNPlayerData.h"
#include "Homeland/QNMainScene1.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "PBPvp.pb.h"
#include "PBRankList.pb.h"
#include "PvP/QNPvPCards.h"
#include "PvP/QNPvPPopups.h"
#include "PvP/QNPvPScene.h"
#include "Team/QNPlayerFormation.h"
#include "TopList/QNTopList.h"
#include "UI/QNLeftTabCell.h"
#include "UI/QNLeftTabController.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "Widgets/VQXDialog.h"
#include "game/Player.h"
#include "render/SpriteFrame.h"
#include "scene/Sprite.h"
#include "support/ArenaTeams.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/Journey.h"
#include "support/OtherPlayer.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;

class Arena : public Journey {
protected:
    QNPvPScene& openFromTown() {
        waitFor<QNMainScene1>().setOffset(-5000);  // The arena stands at the far end of the town.
        tap(named("m_pvp"));
        QNPvPScene& arena = waitFor<QNPvPScene>();
        waitForReplies();
        wait(0.5f);
        return arena;
    }

    // Changes the role on the server, then waits so that the game has heard of it. A failed ASSERT
    // here ends only this helper, not the test that called it.
    void makeTeam(bool strong) {
        ASSERT_TRUE(server().withPlayer([strong](server::Player& player) { makeArenaTeam(player, strong); }));
        waitForReplies();
    }

    void dismissDialog() {
        tapAt(waitFor<VQXDialog>().confirmButton()->worldBox().center());
        wait(0.3f);
    }

    // Reads the game's own copy of the arena's state, so the arena must have been opened and
    // answered first.
    int timesLeft() { return dataManager().arena().state()->timeleft(); }

    QNTopList& openBoards() {
        // The toggle is tapped only while the entry is hidden, since on an unfolded menu it would
        // fold the entry away.
        if (!sees(named("menu_ranklist"))) tap(named("menuToggle"));
        tap(named("menu_ranklist"));
        QNTopList& boards = waitFor<QNTopList>();
        waitForReplies();
        wait(0.5f);
        return boards;
    }
};
AT_EVERY_SIZE(Arena);

TEST_P(Arena, TheTownOpensTheStagesWhichScrollUpToTheTopTenWhomNoTapChallenges) {
    arriveAsVeteran(*this);
    QNPvPScene& arena = openFromTown();
    // The best opponents stand highest; the nearest is at the foot.
    QNPlayerStage* nearest = arena.getStage(3, false);
    ASSERT_TRUE(nearest && nearest->player());
    EXPECT_TRUE(sees(nearest->player()->name()));
    EXPECT_EQ(arena.getStage(4, false)->player(), nullptr) << "four others in a new world";
    screenshot("arena");

    // Counted before the tap, so that the check below is on the difference and not on a total.
    const std::size_t asked = server().requests(kPvpChallenge).size();
    for (int push = 0; push < 8; ++push) drag(Vec2{700, 560}, Vec2{700, 150});
    wait(1.0f);
    // The second argument picks the list: true for the top ten, false for the opponents on offer.
    // Both count from zero, so rank 1 is at index 0.
    QNPlayerStage* first = arena.getStage(0, true);
    ASSERT_TRUE(first && first->player());
    EXPECT_EQ(first->player()->rank(), 1);
    screenshot("arena-top");
    tap(first);
    EXPECT_TRUE(sees(containing(text("PvP.tip.top5"))));
    dismissDialog();
    EXPECT_EQ(server().requests(kPvpChallenge).size(), asked) << "a tap on the top ten sends nothing";
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, AChallengeIsWonThenOneIsLostAndChallengesAreBought) {
    arriveAsVeteran(*this);
    makeTeam(true);
    QNPvPScene& arena = openFromTown();
    const int rankBefore = playerData().snapshot().pvprank();
    tap(arena.getStage(3, false));
    watchBattle(*this);
    waitFor<QNPvPSucessBoard>();
    wait(0.5f);
    screenshot("arena-victory");
    // A better place is a smaller number, so a win must lower it.
    EXPECT_LT(playerData().snapshot().pvprank(), rankBefore);
    tap(text("Common.Confirm"));
    waitForReplies();
    wait(0.5f);
    EXPECT_EQ(timesLeft(), 4);

    // A beaten opponent is not challenged again.
    QNPlayerStage* beaten = nullptr;
    // Stages without a player are passed over. Any beaten one will do for the check, and the loop
    // keeps the last it meets.
    for (int index = 0; index < 5; ++index) {
        QNPlayerStage* stage = arena.getStage(index, false);
        if (stage && stage->player() && stage->player()->win()) beaten = stage;
    }
    ASSERT_TRUE(beaten);
    tap(beaten);
    EXPECT_TRUE(sees(containing(text("PvP.tip.won"))));
    dismissDialog();

    // The team is weakened only now, after the win, so that the next bout is lost and the
    // cool-down starts.
    makeTeam(false);
    // The nearest opponent not beaten yet, lowest on the list.
    for (int index = 4; index >= 0; --index) {
        QNPlayerStage* stage = arena.getStage(index, false);
        if (stage && stage->player() && !stage->player()->win()) {
            tap(stage);
            break;
        }
    }
    watchBattle(*this);
    wait(0.5f);
    screenshot("arena-defeat");
    tap(text("Common.Confirm"));
    waitForReplies();
    wait(0.5f);
    // Ten minutes from the challenge, less the bout's time.
    EXPECT_GT(arena.coolDown(), 500);
    // A label starting with 09: means 540 to 599 seconds left, which is narrower than the check
    // above: the bout and the waits together must take less than a minute of the ten.
    EXPECT_TRUE(sees(containing("09:")));
    screenshot("arena-cool-down");

    // The purchase below is paid in diamonds, so they are added first, and the wait lets the game
    // learn of them.
    ASSERT_TRUE(server().withPlayer([](server::Player& player) { player.add(server::Purse::Diamonds, 1000); }));
    waitForReplies();
    tap(text("Shop.Buy"));
    waitFor<QNPvPBuyTime>();
    wait(0.3f);
    screenshot("arena-buy");
    tap(text("PvP.BuyOne"));
    waitForReplies();
    wait(0.3f);
    // Four were left after the win, the defeat took one and the purchase gives one back: 4 - 1 + 1
    // = 4.
    EXPECT_EQ(timesLeft(), 4);
    EXPECT_TRUE(sees(containing(text("PvP.clearCDSucess"))));
    dismissDialog();
    // Buying a challenge also ends the waiting time, which stood above 500 seconds a moment ago.
    EXPECT_EQ(arena.coolDown(), 0);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, TwoPlayersOnOneServerChallengeEachOtherAndTradePlaces) {
    arriveAsVeteran(*this);
    // This has to come before Bo logs in: the helper works on the role that logged in last, which
    // is still the game's own here.
    makeTeam(false);
    QNPvPScene& arena = openFromTown();
    const int myId = playerData().snapshot().id();
    const int myRank = playerData().snapshot().pvprank();
    ASSERT_GT(myRank, 0);

    // Bo comes to the arena on another client, behind the game's player, and beats it with a team of its own.
    OtherPlayer bo(server(), "Bo");
    ASSERT_TRUE(bo.isIn());
    makeTeam(true);  // Bo's, the role that logged in last.
    // Bo asks for the arena's state first, as the game does on opening it, and the game's player
    // must be among the opponents offered before Bo challenges him.
    const MsgPvpInitResponse offered = bo.client().ask(kPvpInit, MsgPvpInitRequest()).replyTo(kPvpInit);
    ASSERT_THAT(offered.dsts(), testing::Contains(testing::Property(&PvpDstInfo::id, myId)));
    MsgPvpRequest challenge;
    challenge.set_dstpid(myId);
    const MsgPvpResponse bout = bo.client().ask(kPvpChallenge, challenge).replyTo(kPvpChallenge);
    EXPECT_EQ(bout.newrank(), myRank) << "a win over a better-ranked player takes its place";

    // The open arena hears of it: the game's player stands one place lower, and Bo is among its opponents.
    waitForReplies();
    wait(0.5f);
    // Bo stood directly behind, so trading places costs one place: if the player held 5, Bo now
    // holds 5 and the player 6.
    EXPECT_EQ(playerData().snapshot().pvprank(), myRank + 1);
    QNPlayerStage* boStage = nullptr;
    // Bo may stand on any of the five stages, so he is looked for by id and not by position.
    for (int index = 0; index < 5; ++index) {
        QNPlayerStage* stage = arena.getStage(index, false);
        if (stage && stage->player() && stage->player()->id() == bo.id()) boStage = stage;
    }
    ASSERT_TRUE(boStage) << "the player who took the place is there to challenge back";
    EXPECT_EQ(boStage->player()->rank(), myRank);
    screenshot("arena-two-players");

    // The game's player challenges Bo back, and loses to the stronger team.
    tap(boStage);
    watchBattle(*this);
    wait(0.5f);
    tap(text("Common.Confirm"));
    waitForReplies();
    MsgPvpRequest asked;
    ASSERT_FALSE(server().requests(kPvpChallenge).empty());
    // The last request is the one wanted, because Bo's challenge went to the same server earlier.
    ASSERT_TRUE(asked.ParseFromString(server().requests(kPvpChallenge).back().payload));
    EXPECT_EQ(asked.dstpid(), bo.id());
    EXPECT_EQ(playerData().snapshot().pvprank(), myRank + 1) << "a defeat moves nobody";
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, ANewPlayerOnAStageShowsHisOwnStarsAndOneBadge) {
    arriveAsVeteran(*this);
    QNPvPScene& arena = openFromTown();
    // The server's own lists, with the best of the top ten shown as a five-star player, then with another in his place.
    MsgPvpInitResponse state = *dataManager().arena().state();
    ASSERT_GE(state.top10_size(), 2);
    state.mutable_top10(0)->set_showstar(5);
    state.mutable_dsts(0)->set_showstar(5);
    // Queues the given state as the answer to the next refresh, then taps the button. The reply
    // has to be queued before the tap, or the server would answer with its own lists.
    const auto refreshWith = [&](const MsgPvpInitResponse& shown) {
        server().answerNext({kPvpRefresh.reply, shown.SerializeAsString()}, kPvpRefresh);
        tap(text("Common.Refresh"));
        waitForReplies();
        wait(0.3f);
    };
    refreshWith(state);
    // Taken by value, as the entry is both copied into the first place and compared with after the
    // list has been changed.
    const PvpDstInfo second = state.top10(1);
    *state.mutable_top10(0) = second;
    // Fewer stars than the five shown before: if the stage kept the old sprites, the count would
    // still be five and not one or two.
    state.mutable_top10(0)->set_showstar(1);
    state.mutable_dsts(0)->set_showstar(2);
    refreshWith(state);

    const auto starsShown = [](const QNPlayerStage& stage) {
        int shown = 0;
        for (int star = 1; star <= QNPvPPlayerInfo::kMostStars; ++star) {
            // The star sprites carry the tags 21 and up, one for each star. A hidden sprite does
            // not count, as a card may keep it for later use.
            const Node* sprite = stage.card()->childByTag(20 + star);
            if (sprite && sprite->isVisible()) ++shown;
        }
        return shown;
    };
    QNPlayerStage& best = *arena.getStage(0, true);
    ASSERT_EQ(best.player()->id(), second.id());
    EXPECT_EQ(starsShown(best), 1);
    EXPECT_EQ(starsShown(*arena.getStage(0, false)), 2);
    std::vector<const SpriteFrame*> badges;
    // Badge frames by rank, with rank 1 at index 0. Frames are compared by address, which relies
    // on sprites made from the same image name sharing one frame.
    for (int rank = 1; rank <= 10; ++rank) badges.push_back(create<Sprite>(fmt::format("pvp_NO{}.png", rank))->frame());
    std::vector<const SpriteFrame*> shownBadges;
    for (const Node* child : best.card()->children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        if (sprite && std::ranges::count(badges, sprite->frame())) shownBadges.push_back(sprite->frame());
    }
    // The entry moved to the first stage keeps its own rank, so with rank 2 the only badge allowed
    // is badges[1], pvp_NO2.png. A second badge left from the former player would make the list
    // longer and fail.
    EXPECT_THAT(shownBadges, testing::ElementsAre(badges[second.rank() - 1]));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, ARefusedChallengeLeavesTheGainsHeard) {
    arriveAsVeteran(*this);
    QNPvPScene& arena = openFromTown();
    // Set before the tap, since it applies to the next challenge that reaches the server.
    server().refuseNext(kPvpChallenge);
    tap(arena.getStage(3, false));
    waitForReplies();
    wait(0.3f);
    // The challenge did go out, so the missing battle is due to the refusal and not to a tap that
    // missed.
    EXPECT_EQ(server().requests(kPvpChallenge).size(), 1u);
    EXPECT_FALSE(find<QNBattleScene>());
    EXPECT_TRUE(playerData().getPlayObtainSound());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, ARefusedStateLeavesTheWayOut) {
    arriveAsNewRole(*this);
    // The game is told that the arena is open, and the server does not think so.
    FunctionOpenData opened;
    opened.add_functionid(kFunctionArena);
    // The push changes only what the game believes; the server still refuses the request for the
    // arena's state, which brings up the dialog below.
    server().push(kFunctionOpenPush, opened);
    wait(0.5f);
    waitFor<QNMainScene1>().setOffset(-5000);
    tap(named("m_pvp"));
    waitFor<QNPvPScene>();
    waitForReplies();
    waitForText("The arena opens later");
    dismissDialog();
    tap(named("onCloseButtonClick"));
    wait(0.5f);
    EXPECT_FALSE(find<QNPvPScene>());
    EXPECT_TRUE(find<QNMainScene1>());
}

TEST_P(Arena, TheRulesListThePrizesAndTheTopTenListsTheBest) {
    arriveAsVeteran(*this);
    openFromTown();
    tap(named("pvp_rule"));
    waitFor<QNPvPRuleCCB>();
    wait(0.5f);
    // Only the first twelve bytes of the line are looked for, so the text after them is not
    // checked.
    EXPECT_TRUE(sees(containing(text("PvP.prizeTip3", "45", "400", "30,000").substr(0, 12))));
    screenshot("arena-rules");
    tap(text("Common.Confirm"));
    wait(0.5f);

    tap(named("pvp_top"));
    QNPvPRankCCB& top = waitFor<QNPvPRankCCB>();
    waitForReplies();
    wait(0.5f);
    // The player and the four others of a new world make five rows, and the leaderboards below
    // count the same five.
    EXPECT_EQ(top.rowCount(), 5);
    screenshot("arena-top-ten");
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, TheLeaderboardsOpenFromTheMenuAndTheArenaAndARowOpensAPlayersTeam) {
    arriveAsVeteran(*this);
    QNTopList& boards = openBoards();
    EXPECT_EQ(boards.shownType(), 0);
    EXPECT_GE(boards.tabs().tabController().pageCount(), 5);
    screenshot("leaderboards");

    tap(boards.tabs().tabButton(1));
    waitForReplies();
    wait(0.5f);
    EXPECT_EQ(boards.shownType(), 1);
    QNTable& rows = *boards.page(1)->table();
    ASSERT_EQ(boards.page(1)->rowCount(), 5);
    tap(rows.rowAt(1));
    wait(0.3f);
    EXPECT_FALSE(find<QNPlayerFormation>()) << "the first tap only selects";
    tap(rows.rowAt(1));
    waitForReplies();
    waitFor<QNPlayerFormation>();
    wait(0.5f);
    screenshot("leaderboard-team");
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, ABoardThatTheReplyDoesNotNameShowsItsRowsWithoutAValueName) {
    arriveAsVeteran(*this);
    QNTopList& boards = openBoards();
    // The reply of the fourth board names no boards at all.
    MsgRankListResponse unnamed;
    // Boards count from zero, so type 3 is the fourth tab, the one tapped below.
    unnamed.set_type(3);
    for (int row = 0; row < 3; ++row) {
        PBRankListData& data = *unnamed.add_curdata();
        data.set_pid(row + 1);
        data.set_rank(row + 1);
        data.set_pname("Row " + std::to_string(row + 1));
        data.set_value(1234);
    }
    server().answerNext({kRankList.reply, unnamed.SerializeAsString()}, kRankList);
    tap(boards.tabs().tabButton(3));
    waitForReplies();
    wait(0.5f);
    ASSERT_TRUE(boards.page(3));
    // Three rows, where the server's own boards have five, show that the queued reply was used.
    EXPECT_EQ(boards.page(3)->rowCount(), 3);
    // With no value name, the text begins at the colon.
    EXPECT_TRUE(sees(containing(":  1234")));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, ARowTappedAfterTheBoardHasScrolledOpensItsOwnPlayer) {
    arriveAsVeteran(*this);
    QNTopList& boards = openBoards();
    // A board of forty, so that the rows that scroll out of sight lend their cells to those that come into sight.
    const std::vector<int> others = server().serverPlayers();
    ASSERT_FALSE(others.empty());
    MsgRankListResponse long_;
    long_.set_type(1);
    for (int board = 0; board < 5; ++board) long_.add_items()->set_valuename("Power");
    for (int row = 0; row < 40; ++row) {
        PBRankListData& data = *long_.add_curdata();
        // The ids must belong to real players, because the second tap on a row asks the server for
        // that player's team. There are fewer players than rows, so the ids repeat in turn.
        data.set_pid(others[row % others.size()]);
        data.set_rank(row + 1);
        data.set_pname("Player " + std::to_string(row + 1));
        data.set_plvl(40);
        data.set_value(1000 - row);
    }
    server().answerNext({kRankList.reply, long_.SerializeAsString()}, kRankList);
    tap(boards.tabs().tabButton(1));
    waitForReplies();
    wait(0.5f);
    QNTable& rows = *boards.page(1)->table();
    const Rect view = rows.worldBox();
    // A row counts as in sight only when its middle is more than 40 units inside both edges, so
    // that a tap on its centre lands within the table. A row that has no cell at the moment gives
    // null and is out of sight.
    const auto inSight = [&](int index) {
        const Node* row = rows.rowAt(index);
        if (!row) return false;
        const float middle = row->worldBox().center().y;
        return middle > view.origin.y + 40 && middle < view.origin.y + view.size.height - 40;
    };
    const auto asked = [&] { return server().requests(kLookPlayer).size(); };

    // The second row is selected, and the board scrolls on until its cell shows another row.
    tap(rows.rowAt(1));
    wait(0.3f);
    const Node* selectedCell = rows.rowAt(1);
    int reused = -1;
    // Each drag moves by 120 units, and both loops stop at the first row found, so the board is
    // not scrolled past it. Twenty drags are the limit if no cell is ever reused.
    for (int push = 0; push < 20 && reused < 0; ++push) {
        drag(view.center() - Vec2{0, 60}, view.center() + Vec2{0, 60});
        wait(0.3f);
        for (int index = 2; index < 40 && reused < 0; ++index) {
            // The same node under another index means that the selected row's cell has been lent
            // to this row.
            if (inSight(index) && rows.rowAt(index) == selectedCell) reused = index;
        }
    }
    ASSERT_GT(reused, 1) << "the cells were not reused";
    const std::size_t before = asked();
    tap(rows.rowAt(reused));
    wait(0.3f);
    // If the selection stuck to the cell and not to the row, this tap would count as the second
    // one and send a request.
    EXPECT_EQ(asked(), before) << "the first tap on a row only selects it";
    ASSERT_FALSE(find<QNPlayerFormation>());
    // The second opens the player of that row.
    tap(rows.rowAt(reused));
    waitForReplies();
    ASSERT_EQ(asked(), before + 1);
    MsgLookPlayerRequest looked;
    ASSERT_TRUE(looked.ParseFromString(server().requests(kLookPlayer).back().payload));
    // The request must carry the id of the row now shown, not that of the row which had the cell
    // before.
    EXPECT_EQ(looked.pid(), long_.curdata(reused).pid());
    waitFor<QNPlayerFormation>();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_P(Arena, TheArenaOpensTheLeaderboardsAtItsOwnBoard) {
    arriveAsVeteran(*this);
    openFromTown();
    tap(named("pvp_ranklist"));
    QNTopList& boards = waitFor<QNTopList>();
    waitForReplies();
    wait(0.5f);
    // The arena's board is type 4, the fifth tab, while opening from the menu starts at type 0.
    EXPECT_EQ(boards.shownType(), 4);
    ASSERT_TRUE(boards.page(4));
    EXPECT_EQ(boards.page(4)->rowCount(), 5);
    screenshot("leaderboard-arena");
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace qan::test
