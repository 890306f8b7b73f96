/*
 * Plays the daily shake game through client requests and checks the replies against the player's
 * own coins and diamonds. The helpers ask for the day's state, price a number of shakes without
 * playing them, or play them, so a test can compare the quoted price with what is really taken. A
 * day holds 3 free shakes, used first, and 5 paid ones at 10 diamonds each. Used shakes carry over
 * from call to call within a test until the clock moves on by a day.
 */
#include <climits>

#include "Commands.h"
#include "PBDragonSlay.pb.h"
#include "PBNotify.pb.h"
#include "rules/Worlds.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono_literals;
using testing::HasSubstr;

class ShakeTest : public RulesFixture {
protected:
    MsgDragonSlayInitResponse plays() {
        return client->ask(kDragonSlayInit, MsgDragonSlayInitRequest()).replyTo(kDragonSlayInit);
    }
    MsgDragonSlayCalcResponse price(int times) {
        MsgDragonSlayCalcRequest request;
        request.set_times(times);
        return client->ask(kDragonSlayCalc, request).replyTo(kDragonSlayCalc);
    }
    Answers shake(int times, int strength) {
        MsgDragonSlayRequest request;
        request.set_times(times);
        request.set_strength(strength);
        return client->ask(kDragonSlay, request);
    }
    MsgDragonSlayResponse shaken(int times, int strength) { return shake(times, strength).replyTo(kDragonSlay); }
    static std::string noticeIn(const Answers& answers) { return answers.get<MsgNotify>(kNotifyPush).msg(); }
    // Sets the balance to count instead of raising it: the difference is added, and it is negative
    // when the player holds more.
    void giveDiamonds(int count) {
        change([count](Player& player) { player.add(Purse::Diamonds, count - player.amount(Purse::Diamonds)); });
    }
    // The result is a multiple of 100, so the percentages in the tests divide without rounding. At
    // level 1 a shake is worth 600, and 105 percent of that is exactly 630.
    int coinsAShake() const { return 500 + 100 * server->snapshot().level(); }
};

TEST_F(ShakeTest, ADayGivesFreeShakesThenShakesForDiamondsAndTheNextStartsOver) {
    play(kVeteranWorld);
    giveDiamonds(25);
    MsgDragonSlayInitResponse state = plays();
    EXPECT_EQ(state.freetimes(), 3);
    EXPECT_EQ(state.paytimes(), 5);
    EXPECT_EQ(state.cost(), 10);

    const MsgDragonSlayCalcResponse free = price(2);
    EXPECT_TRUE(free.result());
    EXPECT_EQ(free.cost(), 0);
    const int money = hero().money();
    const MsgDragonSlayResponse first = shaken(2, 100);
    EXPECT_EQ(first.percent(), 100);
    EXPECT_EQ(first.money(), 2 * coinsAShake());
    EXPECT_EQ(hero().money(), money + first.money());
    EXPECT_EQ(first.initinfo().freetimes(), 1);
    EXPECT_EQ(first.initinfo().paytimes(), 5);
    EXPECT_EQ(hero().diamond(), 25) << "free shakes cost nothing";

    EXPECT_EQ(price(3).cost(), 20) << "the last free shake, then two paid ones";
    const MsgDragonSlayResponse second = shaken(3, 50);
    EXPECT_EQ(second.money(), 3 * coinsAShake() / 2);
    EXPECT_EQ(hero().diamond(), 5);
    EXPECT_EQ(second.initinfo().freetimes(), 0);
    EXPECT_EQ(second.initinfo().paytimes(), 3);

    // Four shakes would also cost 40 diamonds against the 5 held, so two reasons apply here; the
    // tip shows that the day's limit is told ahead of the price.
    const MsgDragonSlayCalcResponse tooMany = price(4);
    EXPECT_FALSE(tooMany.result());
    EXPECT_EQ(tooMany.tip(), "You have only 3 shakes left today.");
    const MsgDragonSlayCalcResponse tooDear = price(1);
    EXPECT_FALSE(tooDear.result());
    EXPECT_EQ(tooDear.tip(), "You need 10 diamonds for these shakes.");

    wait(24h);
    state = plays();
    EXPECT_EQ(state.freetimes(), 3);
    EXPECT_EQ(state.paytimes(), 5);
}

TEST_F(ShakeTest, StrengthCountsFromNothingUpToTheBestShare) {
    play(kVeteranWorld);
    // The seven cases below use the 3 free shakes and then 4 paid ones for 40 diamonds, which
    // leaves 1 of the 5 paid ones for the last check.
    giveDiamonds(1000);
    const struct {
        int strength;
        int percent;
    } kShares[] = {{-40, 0}, {0, 0}, {80, 80}, {105, 105}, {120, 120}, {121, 120}, {INT_MAX, 120}};
    for (const auto& [strength, percent] : kShares) {
        const int money = hero().money();
        const MsgDragonSlayResponse reply = shaken(1, strength);
        EXPECT_EQ(reply.percent(), percent) << strength;
        EXPECT_EQ(reply.money(), coinsAShake() * percent / 100) << strength;
        EXPECT_EQ(hero().money(), money + reply.money()) << strength;
    }
    EXPECT_EQ(plays().paytimes(), 1) << "a shake that scored nothing was played all the same";
}

TEST_F(ShakeTest, TheGameStaysClosedUntilItsStageIsPassed) {
    play();
    EXPECT_EQ(price(1).tip(), "The shake game is not open yet.");
    const int money = hero().money();
    EXPECT_THAT(noticeIn(shake(1, 100)), HasSubstr("not open"));
    EXPECT_EQ(hero().money(), money);
}

TEST_F(ShakeTest, AShakeThatCannotBePlayedTakesNothing) {
    play(kVeteranWorld);
    giveDiamonds(5);
    const int money = hero().money();
    // 9 is one more than the 3 free and 5 paid shakes of a whole day.
    for (const int times : {0, -3, 9, INT_MAX}) {
        EXPECT_FALSE(price(times).result()) << times;
        EXPECT_FALSE(noticeIn(shake(times, 100)).empty()) << times;
    }
    // Three of the four would be free, so the bill is one paid shake. The request is refused as a
    // whole, not cut down to its free part, as the 3 free shakes left below show.
    EXPECT_THAT(noticeIn(shake(4, 100)), HasSubstr("10 diamonds"));
    EXPECT_EQ(hero().money(), money);
    EXPECT_EQ(hero().diamond(), 5);
    EXPECT_EQ(plays().freetimes(), 3);

    // Uses up the day exactly: 3 free shakes, then 5 paid ones for all 50 diamonds.
    giveDiamonds(50);
    shaken(3, 100);
    shaken(5, 100);
    const MsgDragonSlayCalcResponse none = price(1);
    EXPECT_FALSE(none.result());
    EXPECT_THAT(none.tip(), HasSubstr("no shakes left"));
}

}  // namespace
}  // namespace qan::test
