// The goddess escort and the gift codes, as a client speaks to them.

#include <set>

#include "Commands.h"
#include "PBActivity.pb.h"
#include "PBEscort.pb.h"
#include "game/Game.h"
#include "game/ServerPlayers.h"
#include "game/Units.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono_literals;
using testing::ElementsAre;

// What a goddess pays in coins, indexed by her quality from 0 to 4, so the best brings 36000. The
// tests compare the server's own figures with this table.
constexpr int kPayOfQuality[] = {4000, 8000, 14000, 22000, 36000};

// The state comes as a push and not as a reply, so it is looked up under kEscortInitPush. A notice
// means that the server refused; it marks the test as failed with its payload but does not stop
// it.
MsgEscortInitResponse escortState(WireClient& client) {
    const Answers answers = client.ask(kEscortInit, MsgEscortInitRequest());
    if (const Response* notice = answers.find(kNotifyPush)) ADD_FAILURE() << notice->payload;
    return answers.get<MsgEscortInitResponse>(kEscortInitPush);
}

// With `open` set the server shows the goddess who waits and takes nothing. Without it another one
// is called for 1000 coins, or the best for 20 diamonds if `toBest` is set.
MsgGoddessesRefreshResponse callGoddess(WireClient& client, bool open, bool toBest) {
    MsgGoddessesRefreshRequest request;
    request.set_open(open);
    request.set_tobest(toBest);
    return client.ask(kGoddessesRefresh, request).replyTo(kGoddessesRefresh);
}

// A refused start still comes as a reply, with a false result and the reason in msg().
MsgEscortStartResponse startEscort(WireClient& client) {
    return client.ask(kEscortStart, MsgEscortStartRequest()).replyTo(kEscortStart);
}

// Gives back all the answers, because a robbery that is refused is read with refusalTo() and one
// that takes place with replyTo().
Answers rob(WireClient& client, int target) {
    MsgEscortRobRequest request;
    request.set_targetpid(target);
    return client.ask(kEscortRob, request);
}

// Gives a copy, so callers may pass a state that lives only for the call. It is empty when the
// owner has no goddess on the map, which is how the tests see that she has arrived.
std::optional<PBGoddessInfo> goddessOf(const MsgEscortInitResponse& state, int ownerId) {
    for (const PBGoddessInfo& goddess : state.goddesses()) {
        if (goddess.ownerpid() == ownerId) return goddess;
    }
    return std::nullopt;
}

class EscortRules : public RulesFixture {
protected:
    /// Plays the latest role through to where the escort opens.
    void openEscort() {
        // This acts on the role that entered last, so a test with two clients calls it once after
        // each has entered.
        change([](Player& player) { player.open(Function::Escort); });
    }

    // Adds the difference to what the role holds, so the purses end at exactly these amounts
    // whatever they held. With 200 coins in the purse and 1500 wanted it adds 1300; a purse that
    // holds too much gets a negative amount.
    void setPurses(int coins, int diamonds) {
        change([&](Player& player) {
            player.add(Purse::Money, coins - player.amount(Purse::Money));
            player.add(Purse::Diamonds, diamonds - player.amount(Purse::Diamonds));
        });
    }

    /// Raises the latest role's hero, and fills the places of its team that this opens with strong pets, which no
    /// starter team beats.
    void strengthenLatestRole() {
        // A failed assertion here ends only this helper, and the test that called it goes on.
        ASSERT_TRUE(server->withPlayer([](Player& player) {
            Snapshot& hero = *player.role().mutable_snapshot();
            hero.set_level(kHeroLevelCap);
            // The level is written straight into the snapshot, so the hero is brought up to date
            // before the loop looks for empty places.
            updateHero(hero);
            for (int slot = 0; slot < player.snapshot().formations(0).petid_size(); ++slot) {
                // Only empty places are filled; a pet that stands in the team already keeps its
                // own. The formation is read afresh each time, as placing a pet changes it.
                if (player.snapshot().formations(0).petid(slot) != kEmptySlot) continue;
                if (const PetData* pet = player.addPet(3, QUALITY_PURPLE, 60)) player.placePet(pet->id(), slot);
            }
        }));
    }

    // Reads the coins from the server's own file by role id. hero() follows the role that entered
    // last, so it cannot answer for the other one. The -1 is no possible balance and would show
    // that nothing was read.
    int money(int roleId) {
        int coins = -1;
        server->inspect([&](Game& game) { coins = game.realm().file.role(roleId)->snapshot().money(); });
        return coins;
    }

    // Reads the mail on the server and not through a client, so a prize is seen without the owner
    // opening or taking it.
    std::vector<MailPrize> mailPrizesOf(int roleId) {
        std::vector<MailPrize> prizes;
        // The prizes that wait in the world's mail of the role.
        server->inspect([&](Game& game) {
            for (const Mail& mail : WorldTables(game.realm().file).mailOf(roleId)) {
                MailPrize prize;
                // Mail without a prize is passed over before its body is parsed. A body that does
                // not parse is left out too, which the tests notice by the count.
                if (mail.prize && prize.ParseFromString(mail.body)) prizes.push_back(prize);
            }
        });
        return prizes;
    }
};

TEST_F(EscortRules, AGoddessIsCalledEscortedOnTheWorldsMapAndPaysInTheMailWhenSheArrives) {
    const int id = play().get<MsgPlayerLoginResponse>(kPlayerLogin.reply).id();
    // Before the escort opens, the one answer is a notice, and no state is pushed.
    EXPECT_EQ(client->ask(kEscortInit, MsgEscortInitRequest()).keys(), std::vector<std::string>{"0,1"})
        << "closed at first";
    // The target is one of the server's own players, so it is the closed escort that stands in the
    // way and not a missing target.
    EXPECT_EQ(rob(*client, server->serverPlayers().front()).keys(), std::vector<std::string>{"0,1"});
    openEscort();
    const MsgEscortInitResponse before = escortState(*client);
    EXPECT_EQ(before.goddesses_size(), kServerPlayersPerWorld) << "the server's players escort goddesses too";
    std::set<int> kinds;
    for (const PBGoddessInfo& goddess : before.goddesses()) {
        EXPECT_GT(goddess.lefttime(), 0);
        EXPECT_LE(goddess.lefttime(), goddess.totaltime()) << "some way along";
        kinds.insert(goddess.quality());
    }
    EXPECT_EQ(std::ssize(kinds), before.goddesses_size()) << "each of another kind, so that the map shows them apart";
    EXPECT_EQ(before.escortcd(), 0);
    EXPECT_EQ(before.escortcount(), 0);

    const MsgGoddessesRefreshResponse called = callGoddess(*client, true, false);
    ASSERT_TRUE(called.result()) << called.msg();
    EXPECT_THAT(called.money(), testing::ElementsAreArray(kPayOfQuality));
    EXPECT_EQ(called.escorttime(), 1200);
    // Opening is free to repeat: it must not serve as a way to draw a better goddess without
    // paying.
    EXPECT_EQ(callGoddess(*client, true, false).quality(), called.quality()) << "opening again calls no other";

    const MsgEscortStartResponse started = startEscort(*client);
    ASSERT_TRUE(started.result()) << started.msg();
    EXPECT_EQ(started.goddess().quality(), called.quality());
    // The pay is fixed by the quality of the goddess who was shown: quality 2, for example, must
    // set out with 14000.
    EXPECT_EQ(started.goddess().maxmoney(), kPayOfQuality[called.quality()]);
    EXPECT_EQ(started.goddess().lefttime(), 1200);
    EXPECT_EQ(startEscort(*client).msg(), "Your goddess is still on her way.");
    EXPECT_EQ(callGoddess(*client, true, false).msg(), "Your goddess is still on her way.");

    // Of 1200 seconds 500 pass, so 700 must be left, both in the role's own countdown and on the
    // goddess that the map shows.
    wait(500s);
    const MsgEscortInitResponse underWay = escortState(*client);
    EXPECT_EQ(underWay.escortcd(), 700);
    EXPECT_EQ(underWay.escortcount(), 1);
    // Asserted first, because the next line reads through the optional.
    ASSERT_TRUE(goddessOf(underWay, id));
    EXPECT_EQ(goddessOf(underWay, id)->lefttime(), 700);

    // 500 and 700 make the full 1200 seconds, so she arrives within this wait. The state is taken
    // from what the wait brought, without asking, which shows that the server pushes it.
    const MsgEscortInitResponse arrived = wait(700s).get<MsgEscortInitResponse>(kEscortInitPush);
    EXPECT_EQ(arrived.escortcd(), 0) << "told as she arrives";
    EXPECT_FALSE(goddessOf(arrived, id));
    const std::vector<MailPrize> prizes = mailPrizesOf(id);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].money(), kPayOfQuality[called.quality()]);
    // The restart and the new login check that the arrival was saved: the goddess must stay gone,
    // and her pay must not be posted a second time.
    restart();
    play();
    EXPECT_FALSE(goddessOf(escortState(*client), id)) << "nor does she come back after a restart";
    EXPECT_EQ(mailPrizesOf(id).size(), 1u) << "she paid once";
}

TEST_F(EscortRules, AnotherGoddessCostsCoinsTheBestDiamondsAndEveryAnswerSaysWhoCameAndEachPay) {
    play();
    openEscort();
    setPurses(1500, 25);
    // The steps build on each other, so their order matters. 1500 coins less 1000 leaves 500, too
    // few for a second call; 25 diamonds less 20 leaves 5. The last refusal names the goddess and
    // not the purse, although 5 diamonds would not pay either, so that check comes first.
    const struct {
        bool toBest;
        const char* refusal;
        int coins;
        int diamonds;
    } steps[] = {
        {false, "", 500, 25},
        {false, "You need 1000 coins to call another goddess.", 500, 25},
        {true, "", 500, 5},
        {true, "The best goddess has come already.", 500, 5},
    };
    // This opening must cost nothing, or the first step would not end at 500 coins.
    int quality = callGoddess(*client, true, false).quality();
    for (const auto& step : steps) {
        const MsgGoddessesRefreshResponse reply = callGoddess(*client, false, step.toBest);
        EXPECT_EQ(reply.msg(), step.refusal);
        // The result is true exactly where the table has no refusal.
        EXPECT_EQ(reply.result(), std::string(step.refusal).empty());
        // Holds for the refusal in the last step as well, since the best goddess is then the one
        // who waits.
        if (step.toBest) {
            EXPECT_EQ(reply.quality(), 4);
        }
        // Compared with the answer before, so `quality` is brought up to date only at the end of
        // each step.
        if (!reply.result()) {
            EXPECT_EQ(reply.quality(), quality) << "a refusal keeps her";
        }
        EXPECT_THAT(reply.money(), testing::ElementsAreArray(kPayOfQuality));
        EXPECT_EQ(hero().money(), step.coins);
        EXPECT_EQ(hero().diamond(), step.diamonds);
        quality = reply.quality();
    }
    EXPECT_EQ(startEscort(*client).goddess().maxmoney(), kPayOfQuality[4]);
}

TEST_F(EscortRules, ThreeEscortsADay) {
    play();
    openEscort();
    for (int escort = 0; escort < 3; ++escort) {
        ASSERT_TRUE(startEscort(*client).result()) << escort;
        // Each goddess must arrive before the next may start; otherwise the start is refused
        // because one is on her way, and not because of the day's limit.
        wait(1200s);
    }
    EXPECT_EQ(startEscort(*client).msg(), "You have escorted three goddesses today. Come back tomorrow.");
    // The three escorts take one hour in all, so a further 24 hours surely reach another day.
    wait(24h);
    EXPECT_TRUE(startEscort(*client).result()) << "a new day";
}

TEST_F(EscortRules, ARobberWhoWinsTakesAShareOfHerPayFromTheOwnerWhoIsToldAndSheIsRobbedTwiceAtMost) {
    const int ownerId = play().get<MsgPlayerLoginResponse>(kPlayerLogin.reply).id();
    openEscort();
    const int quality = startEscort(*client).goddess().quality();
    const int pay = kPayOfQuality[quality];
    // Once the robber has entered, he is the latest role: openEscort(), strengthenLatestRole() and
    // hero() concern him from here on, and the owner is reached through `client`.
    WireClient robber(*server, 2);
    const int robberId = enterWorld(robber, "rob", "Rob", kFreshWorld).id();
    openEscort();
    strengthenLatestRole();
    // Both clients are emptied, so that what the owner collects after the robbery comes from the
    // robbery.
    robber.collect();
    client->collect();

    const int coins = hero().money();
    const Answers first = rob(robber, ownerId);
    const MsgEscortRobResponse won = first.replyTo(kEscortRob);
    ASSERT_TRUE(won.result()) << won.msg();
    EXPECT_EQ(won.battle().battleresult(), 0) << "won";
    // A robbery takes a fifth of her full pay. At quality 1 that is 8000 / 5 = 1600, which leaves
    // 6400 on the goddess.
    EXPECT_EQ(won.money(), pay / 5);
    EXPECT_EQ(won.robcount(), 1);
    EXPECT_EQ(hero().money(), coins + pay / 5);

    const Answers told = client->collect();
    EXPECT_TRUE(told.find(kEscortInitPush)) << "the owner's map hears of it";
    const std::optional<PBGoddessInfo> robbed = goddessOf(escortState(robber), ownerId);
    ASSERT_TRUE(robbed);
    EXPECT_TRUE(robbed->robbed());
    EXPECT_EQ(robbed->curmoney(), pay - pay / 5);
    // She may be robbed twice, and one of the two is used.
    EXPECT_EQ(robbed->canrobbedtime(), 1);

    EXPECT_TRUE(rob(robber, ownerId).replyTo(kEscortRob).result());
    EXPECT_EQ(rob(robber, ownerId).refusalTo(kEscortRob), "She has been robbed enough on her way.");
    // The robber has no goddess under way at all, yet the reason is that she would be his own, so
    // the ids are compared before a goddess is looked for.
    EXPECT_EQ(rob(robber, robberId).refusalTo(kEscortRob), "You cannot rob your own goddess.");

    wait(1200s);
    const std::vector<MailPrize> prizes = mailPrizesOf(ownerId);
    ASSERT_EQ(prizes.size(), 1u);
    // Both robbers' shares are a fifth of the full pay and not of what was left. At quality 1 the
    // owner gets 8000 - 2 * 1600 = 4800.
    EXPECT_EQ(prizes[0].money(), pay - 2 * (pay / 5)) << "what the robbers left";
    EXPECT_EQ(rob(robber, ownerId).refusalTo(kEscortRob), "That goddess has arrived already.");
}

TEST_F(EscortRules, ARobberWhoLosesTakesNothingAndFiveRobberiesADayAreAllThereIs) {
    // The roles are the other way round here: the first client robs with a starter team, and the
    // owner, who enters last, is made strong.
    const int robberId = play().get<MsgPlayerLoginResponse>(kPlayerLogin.reply).id();
    openEscort();
    WireClient owner(*server, 2);
    const int ownerId = enterWorld(owner, "own", "Own", kFreshWorld).id();
    openEscort();
    strengthenLatestRole();
    ASSERT_TRUE(startEscort(owner).result());
    const int coins = money(robberId);

    for (int robbery = 1; robbery <= 5; ++robbery) {
        const MsgEscortRobResponse lost = rob(*client, ownerId).replyTo(kEscortRob);
        // The result says that the robbery took place, not that it was won; the battle's own
        // result tells that.
        ASSERT_TRUE(lost.result()) << lost.msg();
        EXPECT_NE(lost.battle().battleresult(), 0);
        EXPECT_EQ(lost.money(), 0);
        // A lost robbery counts against the robber's five for the day.
        EXPECT_EQ(lost.robcount(), robbery);
    }
    EXPECT_EQ(rob(*client, ownerId).refusalTo(kEscortRob), "You have no robberies left today.");
    const std::optional<PBGoddessInfo> goddess = goddessOf(escortState(*client), ownerId);
    ASSERT_TRUE(goddess);
    EXPECT_FALSE(goddess->robbed());
    // Lost robberies do not use up the two that the goddess can suffer, so both are still open
    // after five attempts.
    EXPECT_EQ(goddess->canrobbedtime(), 2);
    EXPECT_EQ(escortState(*client).robcount(), 5);
    // Read by id, because hero() would give the owner here.
    EXPECT_EQ(money(robberId), coins);
}

TEST_F(EscortRules, AGiftCodeGivesItsPrizeOnceToEachRole) {
    play();
    const int diamonds = hero().diamond();
    const auto exchange = [&](const std::string& code) {
        MsgExchangeCodeRequest request;
        request.set_code(code);
        return client->ask(kExchangeCode, request).replyTo(kExchangeCode);
    };
    const MsgExchangeCodeResponse taken = exchange("GODDESS");
    ASSERT_TRUE(taken.result()) << taken.msg();
    EXPECT_EQ(taken.msg(), "The code gives you 50 diamonds.");
    EXPECT_EQ(hero().diamond(), diamonds + 50);

    // Codes are matched whole and by case: neither another spelling nor a longer text that begins
    // with a valid code is taken, and the empty code is refused like an unknown one.
    const struct {
        std::string code;
        const char* refusal;
    } refused[] = {
        {"GODDESS", "You have used this code already."},
        {"goddess", "That code is not valid."},
        {"NOSUCH", "That code is not valid."},
        {"GODDESS' OR 1=1", "That code is not valid."},
        {"", "That code is not valid."},
    };
    for (const auto& each : refused) {
        const MsgExchangeCodeResponse reply = exchange(each.code);
        EXPECT_FALSE(reply.result()) << each.code;
        EXPECT_EQ(reply.msg(), each.refusal) << each.code;
    }
    // Checked before the second role enters, as hero() would show that role afterwards.
    EXPECT_EQ(hero().diamond(), diamonds + 50);

    WireClient other(*server, 2);
    enterWorld(other, "bea", "Bea", kFreshWorld);
    MsgExchangeCodeRequest request;
    request.set_code("GODDESS");
    EXPECT_TRUE(other.ask(kExchangeCode, request).replyTo(kExchangeCode).result()) << "each role takes it once";
}

}  // namespace
}  // namespace qan::test
