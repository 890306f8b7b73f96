// The boss raid on the local server: bosses found on stages and kept in the world's table, attacks that cost aule,
// the kill, the escape by the world's clock, aule's refill and purchase, feats awards, standings and the server's own
// players.

#include "Commands.h"
#include "PBChange.pb.h"
#include "PBCommon.pb.h"
#include "PBDemonor.pb.h"
#include "PBNotify.pb.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono;

// The function number that badge pushes about a boss carry.
constexpr int kRaid = 100;

// Wraps the raid's requests, so that a test names only what varies. Each helper asks the server
// anew, so its result is the state at that moment and goes stale with the next attack, purchase or
// wait.
class RaidTest : public RulesFixture {
protected:
    /// Logs in with the raid open, and has three battles won find a boss.
    Answers findBoss() {
        play();
        change([](Player& player) { player.open(Function::BossRaid); });
        // Only the answers to the wins are returned. The function is opened in a change of its own
        // before them, and the third win is the one that finds the boss.
        return change([](Player& player) { player.record(Deed::WinBattle, 0, 3); });
    }

    MsgDemonorListResponse bosses() { return client->ask(kDemonorList, MsgDemonorListRequest()).replyTo(kDemonorList); }

    // Fits only while a single boss can be listed. With none, it fails the expectation and returns
    // empty data instead of reading a row that is not there, so the test goes on with id 0 and no
    // hit points.
    DemonorData onlyBoss() {
        const MsgDemonorListResponse list = bosses();
        EXPECT_EQ(list.demonors_size(), 1);
        return list.demonors_size() > 0 ? list.demonors(0) : DemonorData();
    }

    Answers attack(int id, ATK_DEMONOR_TYPE type = ATK_DEMONOR_NORMAL) {
        MsgDemonorBattleRequest request;
        request.set_id(id);
        request.set_atktype(type);
        return client->ask(kDemonorBattle, request);
    }

    Answers buy(int count) {
        MsgDemonorAuleBuyRequest request;
        request.set_num(count);
        return client->ask(kDemonorAuleBuy, request);
    }

    MsgDemonorAuleBuyInitResponse terms() {
        return client->ask(kDemonorAuleBuyInit, MsgDemonorAuleBuyInitRequest()).replyTo(kDemonorAuleBuyInit);
    }

    void giveAule(int amount) {
        change([amount](Player& player) { player.add(Purse::Aule, amount); });
    }

    /// The words of the notice among the answers, or nothing without one.
    static std::optional<std::string> noticeIn(const Answers& answers) {
        // A push with empty words gives "", which differs from nullopt for no push at all. The
        // purchase test relies on that difference.
        const Response* frame = answers.find(kNotifyPush);
        MsgNotify notice;
        if (!frame || !notice.ParseFromString(frame->payload)) return std::nullopt;
        return notice.msg();
    }

    /// The values that state-change pushes give to a type, in order.
    static std::vector<int> changesOf(const Answers& answers, int type) {
        // Purses come as differences, so spending one aule (type 26) gives -1, while type 27 gives
        // the seconds until the next point. Values are gathered across all the frames, so
        // comparing with a whole vector also proves that nothing else was pushed for that type.
        std::vector<int> values;
        for (const Response& frame : answers.frames) {
            PBSyncChange change;
            if (frame.key != Key(kSyncChangePush) || !change.ParseFromString(frame.payload)) continue;
            for (const auto& value : change.datachange().datachange()) {
                if (value.id() == type) values.push_back(value.value());
            }
        }
        return values;
    }
};

TEST_F(RaidTest, TheThirdBattleWonOnStagesFindsABossThatThePlayerIsToldOfAndEveryoneSees) {
    play();
    change([](Player& player) { player.open(Function::BossRaid); });
    EXPECT_EQ(change([](Player& player) { player.record(Deed::WinBattle, 0, 2); }).find(kBadgePush), nullptr);
    // Without further arguments one win is recorded, which makes three together with the two
    // before.
    const Answers third = change([](Player& player) { player.record(Deed::WinBattle); });
    const auto badge = third.get<PBBadgePush>(kBadgePush);
    EXPECT_EQ(badge.funcid(), kRaid);
    EXPECT_EQ(badge.param(), "1") << "met on this map";

    const DemonorData boss = onlyBoss();
    EXPECT_EQ(boss.foundername(), "Ann");
    EXPECT_EQ(boss.founderid(), hero().id());
    EXPECT_TRUE(boss.canshare());
    EXPECT_GT(boss.hpmax(), 0);
    EXPECT_EQ(boss.hp(), boss.hpmax());
    EXPECT_FALSE(boss.name().empty());

    // While it is at large, more wins find no other.
    EXPECT_EQ(change([](Player& player) { player.record(Deed::WinBattle, 0, 6); }).find(kBadgePush), nullptr);
    EXPECT_EQ(bosses().demonors_size(), 1);

    // Another player of the world sees it, and may not offer to share it.
    reconnect();
    logIntoAccount("bob");
    // A code other than 0 means that the account has no role in this world yet, so one is made
    // before logging in. The raid is not opened for Bob here, and the boss is listed for him all
    // the same.
    if (logIntoGame().code() != 0) createRole("Bob");
    logRoleIn("Bob");
    const DemonorData seen = onlyBoss();
    EXPECT_EQ(seen.id(), boss.id());
    EXPECT_FALSE(seen.canshare());
}

TEST_F(RaidTest, AnAttackCostsAuleHurtsTheBossInTheWorldsTableAndEarnsFeatsByItsDamage) {
    findBoss();
    const DemonorData boss = onlyBoss();
    const Snapshot before = hero();

    const Answers answers = attack(boss.id());
    const auto reply = answers.replyTo(kDemonorBattle);
    ASSERT_EQ(reply.battle_size(), 1);
    EXPECT_FALSE(reply.battle(0).atkarmy().empty());
    EXPECT_EQ(hero().aule(), before.aule() - 1);
    EXPECT_EQ(hero().feats(), before.feats() + reply.featsgot());
    // Integer division: a damage of 45 earns 45 / 20 + 1 = 3 feats, and an attack that does no
    // damage still earns 1.
    EXPECT_EQ(reply.featsgot(), reply.damage() / 20 + 1);
    EXPECT_EQ(onlyBoss().hp(), boss.hp() - reply.damage());
    // Only damage puts a player in the boss's own ranking, so an attack without any leaves it
    // empty.
    ASSERT_EQ(reply.currranks_size(), reply.damage() > 0 ? 1 : 0);
    if (reply.damage() > 0) {
        EXPECT_EQ(reply.currranks(0).pname(), "Ann");
        EXPECT_EQ(reply.currranks(0).value(), reply.damage());
    }
    EXPECT_EQ(changesOf(answers, 26), std::vector<int>{-1});
    EXPECT_EQ(changesOf(answers, 27), std::vector<int>{20 * 60}) << "the refill starts";
    EXPECT_EQ(hero().demonorrank(), 1);

    // The double attack costs two; without them it is refused and changes nothing.
    EXPECT_EQ(attack(boss.id(), ATK_DEMONOR_DOUBLE).replyTo(kDemonorBattle).atktype(), ATK_DEMONOR_DOUBLE);
    EXPECT_EQ(hero().aule(), before.aule() - 3);
    // Leaves exactly one point, which would pay for a normal attack but not for a double one.
    change([](Player& player) { EXPECT_TRUE(player.spend(Purse::Aule, player.amount(Purse::Aule) - 1)); });
    // Read just before the refused attack, since the attacks above have lowered it already.
    const int hp = onlyBoss().hp();
    EXPECT_EQ(noticeIn(attack(boss.id(), ATK_DEMONOR_DOUBLE)), "You need 2 mana for this attack.");
    EXPECT_EQ(hero().aule(), 1);
    EXPECT_EQ(onlyBoss().hp(), hp);
}

TEST_F(RaidTest, AttacksUntilTheBossFallsThenEachWhoHurtItTakesTheKillOnce) {
    findBoss();
    const int id = onlyBoss().id();
    int dealt = 0;
    // The limit of 300 ends the test if the boss stops losing hit points. Each round gives the two
    // points that a double attack costs, so aule never runs out.
    for (int attacks = 0; attacks < 300 && onlyBoss().hp() > 0; ++attacks) {
        giveAule(2);
        // The reply counts only what the boss still had: if 30 hit points are left and the blow is
        // worth 50, it reports 30. That is why the sum can equal hpmax exactly.
        dealt += attack(id, ATK_DEMONOR_DOUBLE).replyTo(kDemonorBattle).damage();
    }
    const DemonorData fallen = onlyBoss();
    ASSERT_EQ(fallen.hp(), 0);
    EXPECT_EQ(dealt, fallen.hpmax()) << "no more damage counts than it had";
    EXPECT_EQ(noticeIn(attack(id)), "This boss has fallen already.");

    // Read after the last attack, so that the difference below comes from the kill award alone.
    const int coins = hero().money();
    MsgDemonorKillAwardRequest claim;
    claim.set_demonorid(id);
    const auto award = client->ask(kDemonorKillAward, claim).replyTo(kDemonorKillAward);
    EXPECT_NE(award.desc().find(std::to_string(dealt)), std::string::npos) << award.desc();
    // The award is 500 and a tenth of the player's own damage, rounded down: 1234 dealt would pay
    // 500 + 123 = 623.
    EXPECT_EQ(hero().money(), coins + 500 + dealt / 10);
    // A fallen boss stays in the list with 0 hit points until the player has claimed the award.
    EXPECT_EQ(bosses().demonors_size(), 0) << "the kill is taken";
    EXPECT_EQ(noticeIn(client->ask(kDemonorKillAward, claim)), "This boss owes you nothing.");
    EXPECT_EQ(hero().money(), coins + 500 + dealt / 10);
}

TEST_F(RaidTest, ABossEscapesByTheWorldsClockEvenAcrossARestart) {
    findBoss();
    // The id is kept, because onlyBoss() would fail as soon as another boss is listed.
    const int id = onlyBoss().id();
    // The server's players may find bosses of their own meanwhile.
    const auto isListed = [this, id] { return std::ranges::count(bosses().demonors(), id, &DemonorData::id) > 0; };
    wait(minutes(119));
    EXPECT_TRUE(isListed());
    restart();
    logIntoAccount();
    logIntoGame();
    logRoleIn();
    // The clock does not go on from the 119 minutes before the restart, so the wait has to cover
    // the whole time again: 119 minutes fall short of the escape and 121 are past it.
    wait(minutes(121));  // A start begins at the same frozen time.
    EXPECT_FALSE(isListed());
    EXPECT_EQ(noticeIn(attack(id)), "This boss has escaped.");
}

TEST_F(RaidTest, AuleComesBackOnePointAtATimeAndIsBoughtWithinTheDaysLimit) {
    findBoss();
    const int id = onlyBoss().id();
    attack(id, ATK_DEMONOR_DOUBLE);
    attack(id, ATK_DEMONOR_DOUBLE);
    // Two double attacks take 4 of the 12 points.
    EXPECT_EQ(hero().aule(), 8);
    // The refill has been running since the first attack, and one point takes 20 minutes. With 9
    // of 12 the count starts over, hence another 1200 seconds in the push.
    const Answers refilled = wait(minutes(20));
    EXPECT_EQ(hero().aule(), 9);
    EXPECT_EQ(changesOf(refilled, 27), std::vector<int>{20 * 60}) << "the next point is on its way";

    MsgDemonorAuleBuyInitResponse offer = terms();
    // Room decides here: 12 - 9 = 3, fewer than the ten that a day allows.
    EXPECT_EQ(offer.canbuytime(), 3) << "up to the most that can be held";
    EXPECT_EQ(offer.nextprice(), 10);
    EXPECT_EQ(offer.totalprice(), 10 + 20 + 30);

    change([](Player& player) { player.add(Purse::Diamonds, 1000); });
    const int diamonds = hero().diamond();
    // Counts outside the offer are refused whole, not cut down to 3, and a negative one gets the
    // same answer, so it cannot pay diamonds out.
    EXPECT_EQ(noticeIn(buy(4)), "You can buy from 1 to 3 mana now.");
    EXPECT_EQ(noticeIn(buy(-5)), "You can buy from 1 to 3 mana now.");
    EXPECT_EQ(hero().diamond(), diamonds);
    const Answers bought = buy(3);
    EXPECT_EQ(noticeIn(bought), "") << "a notice without words ends the wait";
    EXPECT_EQ(changesOf(bought, 26), std::vector<int>{3});
    EXPECT_EQ(changesOf(bought, 27), std::vector<int>{0}) << "full: nothing comes back";
    EXPECT_EQ(hero().aule(), 12);
    EXPECT_EQ(hero().diamond(), diamonds - 60);
    EXPECT_EQ(terms().canbuytime(), 0);
    EXPECT_EQ(noticeIn(buy(1)), "No more mana can be bought now.");
    // Forty minutes are two refill periods, yet a full store gains nothing from them.
    EXPECT_EQ(changesOf(wait(minutes(40)), 26), std::vector<int>{}) << "no refill beyond the most";

    // Seven more purchases today reach the limit of ten; prices go on rising from the fourth.
    change([](Player& player) { EXPECT_TRUE(player.spend(Purse::Aule, 12)); });
    // The store is empty, so there is room for 12, but three of the day's ten purchases are used:
    // the smaller number, 7, is offered.
    offer = terms();
    EXPECT_EQ(offer.canbuytime(), 7);
    EXPECT_EQ(offer.nextprice(), 40);
    // Sets the purse to 39 whatever it held, one short of the fourth price.
    change([](Player& player) { player.add(Purse::Diamonds, -player.amount(Purse::Diamonds) + 39); });
    EXPECT_EQ(noticeIn(buy(1)), "You need 40 diamonds.");
    EXPECT_EQ(hero().aule(), 0);
}

TEST_F(RaidTest, FeatsAwardsOfThePlayersLevelAreTakenOnceWhenTheFeatsAreThere) {
    play();
    const auto states = [this] {
        return client->ask(kDemonorFeatsAwardState, MsgDemonorFeatsAwardStateRequest())
            .replyTo(kDemonorFeatsAwardState);
    };
    const auto take = [this](int feats) {
        MsgDemonorFeatsAwardGetRequest request;
        request.set_feats(feats);
        return client->ask(kDemonorFeatsAwardGet, request).replyTo(kDemonorFeatsAwardGet);
    };
    // Brings the feats to exactly 150, between the first two awards of this level at 100 and 300.
    change([](Player& player) { player.add(Purse::Feats, 150 - player.amount(Purse::Feats)); });
    ASSERT_EQ(hero().featsawardlvl(), 1);
    MsgDemonorFeatsAwardStateResponse before = states();
    ASSERT_EQ(before.states_size(), 5);
    // An award's id is the number of feats it needs. Its value is 1 when they are there and 0 when
    // they are not.
    EXPECT_EQ(before.states(0).id(), 100);
    EXPECT_EQ(before.states(0).value(), 1);
    EXPECT_EQ(before.states(1).value(), 0);

    EXPECT_EQ(take(300).msg(), "This award needs 300 feats.");
    // 150 feats would not reach 200 either, but the answer differs from the one above, because an
    // award outside the player's level is turned down before its feats are compared.
    EXPECT_EQ(take(200).msg(), "There is no such award.") << "of another level";
    const int coins = hero().money();
    EXPECT_TRUE(take(100).result());
    EXPECT_EQ(hero().money(), coins + 3000);
    EXPECT_EQ(take(100).msg(), "You have taken this award already.");
    EXPECT_EQ(hero().money(), coins + 3000);
    EXPECT_EQ(states().states(0).id(), 300) << "a taken award is no longer listed";
}

TEST_F(RaidTest, TheFindersShareCallsTheWorldOnce) {
    findBoss();
    const DemonorData boss = onlyBoss();
    MsgDemonorShareRequest share;
    share.set_id(boss.id());
    share.set_share(true);
    const Answers shared = client->ask(kDemonorShare, share);
    // The finder is among those called, so the badge shows in the answers to the request itself.
    EXPECT_EQ(shared.get<PBBadgePush>(kBadgePush).funcid(), kRaid);
    EXPECT_FALSE(onlyBoss().canshare());
    EXPECT_EQ(client->ask(kDemonorShare, share).find(kBadgePush), nullptr) << "asked once";
}

TEST_F(RaidTest, ServerPlayersFindAndAttackBossesAndStandWithPlayersInTheStandings) {
    findBoss();
    const int id = onlyBoss().id();
    attack(id);
    // Their turns come every ten to forty minutes.
    for (int hour = 0; hour < 6; ++hour) wait(minutes(60));
    const auto standings = [this](RANKLIST_TYPE type) {
        MsgDemonorRanklistRequest request;
        request.set_type(type);
        return client->ask(kDemonorRanklist, request).replyTo(kDemonorRanklist);
    };
    const MsgDemonorRanklistResponse feats = standings(RANKLIST_FEATS);
    ASSERT_GE(feats.datas_size(), 2) << "server players have attacked";
    int rank = 0;
    for (const PBRankListData& row : feats.datas()) {
        EXPECT_EQ(row.rank(), ++rank);
        if (rank > 1) {
            // Ranks start at 1 and rows at 0, so the row before the one of this rank is rank - 2.
            // Equal values are allowed.
            EXPECT_LE(row.value(), feats.datas(rank - 2).value());
        }
        if (row.pname() == "Ann") {
            EXPECT_EQ(hero().demonorrank(), row.rank());
        }
    }
    EXPECT_EQ(standings(RANKLIST_DAMAGE).type(), RANKLIST_DAMAGE);
    EXPECT_GE(standings(RANKLIST_DAMAGE).datas_size(), 2);
}

}  // namespace
}  // namespace qan::test
