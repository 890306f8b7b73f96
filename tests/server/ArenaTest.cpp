// The arena's ranks, challenges, cool-down and purchases, and the leaderboards, against the server's own players.

#include <algorithm>

#include "Commands.h"
#include "PBChange.pb.h"
#include "PBNotify.pb.h"
#include "PBPvp.pb.h"
#include "PBRankList.pb.h"
#include "game/Units.h"
#include "support/ArenaTeams.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono;
using testing::ElementsAre;

// A change push can carry entries of several kinds; those with this id hold the role's new arena
// rank.
constexpr int kPvpRankChange = 11;

class ArenaTest : public RulesFixture {
protected:
    void SetUp() override { play(kVeteranWorld); }

    // More than a query: the first call gives the role its place in the arena, so tests that need
    // a rank or opponents call it before they challenge.
    MsgPvpInitResponse arena() { return client->ask(kPvpInit, MsgPvpInitRequest()).replyTo(kPvpInit); }

    // Gives every frame of the answer, not just the reply, because a refusal arrives as a notice
    // and a new rank as a change push. refusalIn() and ranksChangedIn() pick these out.
    Answers challenge(int opponentId) {
        MsgPvpRequest request;
        request.set_dstpid(opponentId);
        return client->ask(kPvpChallenge, request);
    }

    Answers buy(bool all) {
        MsgPvpBuyTimeRequest request;
        request.set_buyall(all);
        return client->ask(kPvpBuyTime, request);
    }

    MsgRankListResponse board(int type) {
        MsgRankListRequest request;
        request.set_type(type);
        return client->ask(kRankList, request).replyTo(kRankList);
    }

    // Edits the role on the server. The tests count on the strong team beating whoever is on
    // offer, and on the weak one losing even to rank 4.
    void makeTeam(bool strong) {
        change([strong](Player& player) { makeArenaTeam(player, strong); });
    }

    // An empty string means that no readable notice came, which the tests take as "accepted".
    static std::string refusalIn(const Answers& answers) {
        MsgNotify notice;
        const Response* frame = answers.find(kNotifyPush);
        return frame && notice.ParseFromString(frame->payload) ? notice.msg() : "";
    }

    // Gathers the ranks from all change pushes in the order they came, so a rank announced twice
    // shows up as two elements.
    static std::vector<int> ranksChangedIn(const Answers& answers) {
        std::vector<int> ranks;
        for (const Response& frame : answers.frames) {
            PBSyncChange change;
            // The key is compared before parsing because protobuf may well parse the bytes of
            // another message without an error.
            if (frame.key != Key(kSyncChangePush) || !change.ParseFromString(frame.payload)) continue;
            for (const auto& value : change.datachange().datachange()) {
                if (value.id() == kPvpRankChange) ranks.push_back(value.value());
            }
        }
        return ranks;
    }

    static std::vector<int> ranksOf(const google::protobuf::RepeatedPtrField<PvpDstInfo>& players) {
        std::vector<int> ranks;
        for (const PvpDstInfo& player : players) ranks.push_back(player.rank());
        return ranks;
    }
};

// The world holds four other players, so the newcomer gets rank 5, is offered ranks 1 to 4, and
// closes a top ten of five rows.
TEST_F(ArenaTest, ANewcomerStandsBehindTheServersPlayersAndIsOfferedThemWithTheirTeams) {
    // Must be read before arena(), which assigns the rank.
    EXPECT_EQ(hero().pvprank(), 0) << "a place is given on the first visit";
    const MsgPvpInitResponse state = arena();
    EXPECT_EQ(hero().pvprank(), 5);
    ASSERT_EQ(state.dsts_size(), 4);
    EXPECT_THAT(ranksOf(state.dsts()), ElementsAre(1, 2, 3, 4));
    for (const PvpDstInfo& opponent : state.dsts()) {
        EXPECT_FALSE(opponent.name().empty());
        EXPECT_GT(opponent.fightpower(), 0) << opponent.name() << " stands without a team";
        EXPECT_GT(opponent.wincredit(), 0);
        EXPECT_FALSE(opponent.win());
    }
    EXPECT_THAT(ranksOf(state.top10()), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(state.top10(4).id(), hero().id());
    EXPECT_EQ(state.timeleft(), 5);
    EXPECT_EQ(state.cd(), 0);
    // Purchases grow by two with each VIP level: level 0 may buy 2, level 3 may buy 8. As there
    // are at least two, the price of all must exceed the price of one.
    EXPECT_EQ(state.canbuytime(), 2 + 2 * hero().viplevel());
    EXPECT_GT(state.totaltimeprice(), state.singletimeprice());

    const MsgPvpTopTenResponse top = client->ask(kPvpTopTen, MsgPvpTopTenRequest()).replyTo(kPvpTopTen);
    EXPECT_THAT(ranksOf(top.infos()), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ArenaTest, AVictoryOverABetterRankSwapsBothPlacesAndLastsARestart) {
    makeTeam(true);
    const MsgPvpInitResponse before = arena();
    // The opponents come in order of rank, so index 0 is the leader. The role, at rank 5, is to
    // change places with it.
    const PvpDstInfo best = before.dsts(0);
    const int creditBefore = hero().credit();

    const Answers fought = challenge(best.id());
    const MsgPvpResponse result = fought.replyTo(kPvpChallenge);
    // Result 0 is a victory for the challenger. The test stops here otherwise, since all that
    // follows depends on the win.
    ASSERT_EQ(result.battle().battleresult(), 0) << "the strong team lost";
    EXPECT_EQ(result.newrank(), 1);
    EXPECT_EQ(result.credit(), best.wincredit());
    EXPECT_EQ(hero().credit(), creditBefore + result.credit());
    EXPECT_THAT(ranksChangedIn(fought), ElementsAre(1));

    // After the restart and a new login, the places and the spent challenge can no longer come
    // from the old server's memory. One of five challenges is gone, so four are left.
    restart();
    play(kVeteranWorld);
    const MsgPvpInitResponse after = arena();
    EXPECT_EQ(after.top10(0).id(), hero().id());
    EXPECT_EQ(after.top10(4).id(), best.id()) << "the beaten player takes the winner's place";
    EXPECT_EQ(after.timeleft(), 4);
    EXPECT_EQ(hero().pvprank(), 1);
}

TEST_F(ArenaTest, ADefeatKeepsThePlacesAndMakesTheRoleWaitUntilItBuysAChallenge) {
    makeTeam(false);
    const MsgPvpInitResponse before = arena();
    // Index 3 is rank 4, the lowest place on offer, directly above the role.
    const Answers fought = challenge(before.dsts(3).id());
    const MsgPvpResponse result = fought.replyTo(kPvpChallenge);
    ASSERT_NE(result.battle().battleresult(), 0) << "the hero alone won";
    EXPECT_EQ(result.newrank(), 5);
    EXPECT_TRUE(ranksChangedIn(fought).empty());

    const MsgPvpInitResponse resting = arena();
    // The wait is in seconds: 600 is the "10:00" of the refusal, and after four minutes 600 - 240
    // = 360 remain.
    EXPECT_EQ(resting.cd(), 600);
    EXPECT_THAT(refusalIn(challenge(before.dsts(3).id())), testing::HasSubstr("10:00"));
    wait(4min);
    EXPECT_EQ(arena().cd(), 360);

    change([](Player& player) { player.add(Purse::Diamonds, 1000); });
    // Read after the gift of 1000, so that the difference below is the price alone.
    const int diamonds = hero().diamond();
    const Answers bought = buy(false);
    const MsgPvpBuyTimeResponse prices = bought.replyTo(kPvpBuyTime);
    // Five free challenges, less the one lost, plus the one bought, make five again.
    EXPECT_EQ(prices.timeleft(), 5);
    EXPECT_EQ(hero().diamond(), diamonds - resting.singletimeprice());
    EXPECT_EQ(prices.canbuytime(), resting.canbuytime() - 1);
    // Buying a challenge also ends the wait, which the server reports in a frame of its own next
    // to the reply.
    EXPECT_TRUE(bought.get<MsgPvpClearCdResponse>(kPvpClearCdReply).result());
    EXPECT_EQ(arena().cd(), 0);
    EXPECT_TRUE(refusalIn(challenge(before.dsts(3).id())).empty());
}

TEST_F(ArenaTest, ChallengesAreRefusedBeyondWhatTheArenaAllows) {
    makeTeam(true);
    const MsgPvpInitResponse state = arena();
    // Neither the role itself nor an id that nobody has is among the opponents on offer, and both
    // get the same refusal.
    EXPECT_THAT(refusalIn(challenge(hero().id())), testing::HasSubstr("opponents on offer"));
    EXPECT_THAT(refusalIn(challenge(999999)), testing::HasSubstr("opponents on offer"));

    // Behind the first winner's new place the nearest stand above; each is beaten in turn.
    const int beaten = state.dsts(3).id();
    ASSERT_EQ(challenge(beaten).replyTo(kPvpChallenge).battle().battleresult(), 0);
    EXPECT_THAT(refusalIn(challenge(beaten)), testing::HasSubstr("beaten this player"));
    // With the challenge above, these four use up the five of the day. By the last turn all four
    // others are beaten, so only a refresh can offer an open one.
    for (int fought = 1; fought < 5; ++fought) {
        // The world has four others: a refresh offers them all anew.
        const MsgPvpInitResponse now =
            fought < 4 ? arena() : client->ask(kPvpRefresh, MsgPvpRefreshRequest()).replyTo(kPvpRefresh);
        // Finds the first opponent not yet beaten. The iterator points into the reply, which
        // therefore has to be a named variable that outlives it.
        const auto open = std::ranges::find(now.dsts(), false, &PvpDstInfo::win);
        ASSERT_NE(open, now.dsts().end());
        EXPECT_EQ(refusalIn(challenge(open->id())), "") << fought;
    }
    const MsgPvpInitResponse spent = arena();
    EXPECT_EQ(spent.timeleft(), 0);
    // The refresh left unbeaten opponents on offer. Choosing one of them makes sure that the
    // refusal is about spent challenges and not about a player already beaten.
    const auto open = std::ranges::find(spent.dsts(), false, &PvpDstInfo::win);
    ASSERT_NE(open, spent.dsts().end());
    EXPECT_THAT(refusalIn(challenge(open->id())), testing::HasSubstr("no challenges left"));

    // Too few diamonds, then all that may be bought, then none more.
    change([](Player& player) { ASSERT_TRUE(player.spend(Purse::Diamonds, player.amount(Purse::Diamonds))); });
    EXPECT_THAT(refusalIn(buy(true)), testing::HasSubstr("more diamonds"));
    change([](Player& player) { player.add(Purse::Diamonds, 100000); });
    const MsgPvpBuyTimeResponse all = buy(true).replyTo(kPvpBuyTime);
    // None were left, so what remains now is exactly what was bought. This also shows that the
    // purchase refused for want of diamonds used up nothing.
    EXPECT_EQ(all.timeleft(), spent.canbuytime());
    EXPECT_EQ(all.canbuytime(), 0);
    EXPECT_THAT(refusalIn(buy(false)), testing::HasSubstr("cannot buy more"));

    // A new day gives the free challenges again.
    wait(24h);
    // Exactly five: the bought challenges, still unused, are not carried over into the new day.
    EXPECT_EQ(arena().timeleft(), 5);
}

TEST_F(ArenaTest, TheLeaderboardsNameEveryBoardAndListTheWorldByEach) {
    makeTeam(true);
    // Types outside the list, such as -1 and 100, must fall back to board 0, and the reply names
    // the board that it really shows.
    for (const int asked : {-1, 0, 1, 2, 3, 4, 5, 100}) {
        const MsgRankListResponse list = board(asked);
        EXPECT_GE(list.items_size(), 5) << asked;
        EXPECT_EQ(list.type(), asked >= 0 && asked < list.items_size() ? asked : 0) << asked;
        ASSERT_EQ(list.curdata_size(), 5) << asked;
        for (int row = 0; row < list.curdata_size(); ++row) {
            EXPECT_EQ(list.curdata(row).rank(), row + 1);
            // Board 4 is ordered by place and shows power, so its values need not fall: here the
            // strongest team stands last.
            if (row == 0 || list.type() == 4) continue;
            EXPECT_GE(list.curdata(row - 1).value(), list.curdata(row).value()) << asked << ", row " << row;
        }
    }
    // The level board shows the experience of the whole way, which ranks by level first, and which a role that has
    // just risen shows too.
    const MsgRankListResponse level = board(0);
    EXPECT_NE(level.items(0).valuename(), "Level") << "its rows show the level already";
    for (const PBRankListData& row : level.curdata()) {
        // A role of level 1 may have no experience yet, so only higher levels must show some.
        if (row.plvl() > 1) {
            EXPECT_GT(row.value(), 0) << row.pname() << " of level " << row.plvl();
        }
    }
    for (int row = 1; row < level.curdata_size(); ++row) {
        EXPECT_GE(level.curdata(row - 1).plvl(), level.curdata(row).plvl());
    }
    const auto mine = std::ranges::find(level.curdata(), hero().id(), &PBRankListData::pid);
    ASSERT_NE(mine, level.curdata().end());
    EXPECT_EQ(mine->value(), heroExperienceSoFar(hero()));
    const MsgRankListResponse power = board(1);
    // The strong team puts the role first by power, while on the arena's board it is fifth. Its
    // row there must show the same power as here.
    EXPECT_EQ(power.curdata(0).pid(), hero().id()) << "the strongest team leads the power board";
    // The arena's board lists the places in order, and beside each the power that holds it, not the place again.
    const MsgRankListResponse arenaBoard = board(4);
    EXPECT_EQ(arenaBoard.items(4).valuename(), "Power");
    // This test never calls arena(), yet the board must already list the role behind the others.
    EXPECT_EQ(arenaBoard.curdata(4).pid(), hero().id()) << "the newcomer stands behind the server's four";
    EXPECT_EQ(arenaBoard.curdata(4).value(), power.curdata(0).value());
}

}  // namespace
}  // namespace qan::test
