/*
 * Walks a player through the sign-in calendar by moving the server's clock: signing today, filling
 * in missed days for diamonds, and opening the boxes that a number of signed days earns. Each
 * reply carries the calendar as it stands afterwards, and a push brings it at login and when the
 * day changes. The clock and the signed days persist within a test, so each wait builds on the
 * ones before it.
 */
#include "Commands.h"
#include "PBChange.pb.h"
#include "PBPrize.pb.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// The runs start on the 1st of a month of 31 days.
class SigninTest : public RulesFixture {
protected:
    MsgSigninResponse sign() { return client->ask(kSignin, MsgSigninRequest()).replyTo(kSignin); }
    MsgSigninResponse fill() { return client->ask(kFillSignin, MsgFillSigninRequest()).replyTo(kFillSignin); }
    MsgSigninPrizeResponse openBox(int days) {
        MsgSigninPrizeRequest request;
        request.set_prizedays(days);
        return client->ask(kSigninPrize, request).replyTo(kSigninPrize);
    }
    // One state for each box in calendar order: 0 while too few days are signed, 1 when it can be
    // opened, 2 once it has been.
    static std::vector<int> boxStates(const PBSigninPush& calendar) {
        std::vector<int> states;
        for (const PBSigninPrize& box : calendar.prizes()) states.push_back(box.status());
        return states;
    }
    void giveDiamonds(int count) {
        change([count](Player& player) { player.add(Purse::Diamonds, count - player.amount(Purse::Diamonds)); });
    }
};

TEST_F(SigninTest, TheCalendarComesAtLoginAndTodayIsSignedOnce) {
    const PBSigninPush calendar = play().get<PBSigninPush>(kSigninPush);
    EXPECT_EQ(calendar.days(), 31);
    EXPECT_EQ(calendar.today(), 1);
    EXPECT_EQ(calendar.prizes_size(), 5);
    EXPECT_FALSE(calendar.canfill()) << "no day has been missed on the 1st";

    const int money = hero().money();
    // The underscore is needed because signed is a C++ keyword.
    const MsgSigninResponse signed_ = sign();
    ASSERT_TRUE(signed_.result());
    EXPECT_EQ(signed_.signdata().today(), -1);
    EXPECT_THAT(signed_.signdata().signeddays(), ElementsAre(1));
    EXPECT_EQ(hero().money(), money + signed_.prize().count()) << "day 1 pays coins";

    const MsgSigninResponse again = sign();
    EXPECT_FALSE(again.result());
    EXPECT_FALSE(again.msg().empty());
    EXPECT_EQ(hero().money(), money + signed_.prize().count());

    EXPECT_EQ(wait(24h).get<PBSigninPush>(kSigninPush).today(), 2) << "a player who stays on sees the new day";
}

TEST_F(SigninTest, FillInsTakeTheFirstMissedDayWithinTheirAllowancesForDiamonds) {
    play();
    // Eleven days pass from the 1st without a signature, so days 1 to 11 are missed and there is
    // more to fill in than the allowances permit.
    EXPECT_EQ(wait(24h * 11).get<PBSigninPush>(kSigninPush).today(), 12);
    giveDiamonds(100);
    const MsgSigninResponse first = fill();
    ASSERT_TRUE(first.result()) << first.msg();
    EXPECT_THAT(first.signdata().signeddays(), ElementsAre(1));
    EXPECT_EQ(first.signdata().today(), 12) << "today is still to sign";
    EXPECT_EQ(first.signdata().canfilldnum(), 0);
    EXPECT_EQ(hero().diamond(), 80);

    EXPECT_FALSE(fill().result()) << "one fill-in a day";
    wait(24h);
    EXPECT_THAT(fill().signdata().signeddays(), ElementsAre(1, 2));
    wait(24h);
    const MsgSigninResponse third = fill();
    EXPECT_EQ(third.signdata().canfillnum(), 0);
    EXPECT_FALSE(third.signdata().canfill());
    wait(24h);
    const MsgSigninResponse fourth = fill();
    EXPECT_FALSE(fourth.result()) << "three a month";
    EXPECT_EQ(fourth.msg(), third.signdata().fillviptip());
    // Three fill-ins at 20 diamonds each bring 100 down to 40; the refused fourth took nothing.
    EXPECT_EQ(hero().diamond(), 40);
}

TEST_F(SigninTest, AFillInWithoutDiamondsOrAMissedDayTakesNothing) {
    play();
    // Each refusal has a single cause: here the diamonds suffice but no day is missed, and after
    // the wait day 1 is missed but 5 diamonds are too few.
    giveDiamonds(100);
    EXPECT_FALSE(fill().result()) << "nothing is missed on the 1st";
    EXPECT_EQ(hero().diamond(), 100);
    wait(24h);
    giveDiamonds(5);
    EXPECT_FALSE(fill().result());
    EXPECT_EQ(hero().diamond(), 5);
    EXPECT_EQ(sign().signdata().signeddays_size(), 1) << "the refused fill-in signed nothing";
}

TEST_F(SigninTest, BoxesOpenOnceWhenEnoughDaysAreSignedAndANewMonthStartsOver) {
    play();
    EXPECT_FALSE(openBox(3).result());
    MsgSigninPrizeRequest noBox;
    noBox.set_prizedays(4);
    EXPECT_THAT(client->ask(kSigninPrize, noBox).keys(), ElementsAre("48,54!")) << "no box needs 4 days";
    giveDiamonds(100);
    // Now it is the 3rd: signing takes day 3 and the fill-in day 1. The next day's fill-in takes
    // day 2, which makes three signed days although the 4th itself is unsigned.
    wait(24h * 2);
    sign();
    fill();
    wait(24h);
    const MsgSigninResponse third = fill();
    EXPECT_THAT(boxStates(third.signdata()), ElementsAre(1, 0, 0, 0, 0));

    const int money = hero().money();
    const MsgSigninPrizeResponse opened = openBox(3);
    ASSERT_TRUE(opened.result());
    EXPECT_THAT(boxStates(opened.signdata()), ElementsAre(2, 0, 0, 0, 0));
    EXPECT_EQ(hero().money(), money + opened.signdata().prizes(0).prizes(0).count());
    EXPECT_FALSE(openBox(3).result());

    // The clock stands on the 4th of a month of 31 days, so 28 days more lead to the 1st of the
    // next one.
    const PBSigninPush april = wait(24h * 28).get<PBSigninPush>(kSigninPush);
    EXPECT_EQ(april.days(), 30);
    EXPECT_EQ(april.today(), 1);
    EXPECT_EQ(april.signeddays_size(), 0);
    EXPECT_EQ(april.canfillnum(), 3);
    EXPECT_THAT(boxStates(april), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(SigninTest, EveryPrizeOfADayOrABoxIsInTheDatabase) {
    play();
    // Counts the entries of the state-change push, whatever kind of thing was gained. A prize that
    // could not be handed out would add no entry and leave the count short.
    const auto gains = [](const Answers& answers) {
        const SyncDataChange change = answers.get<PBSyncChange>(kSyncChangePush).datachange();
        return change.datachange_size() + change.itemadd_size() + change.itemchange_size() + change.fateadd_size() +
               change.petadd_size();
    };
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(gains(client->ask(kSignin, MsgSigninRequest())), 1) << "day " << day;
        wait(24h);
    }
    change([](Player& player) {
        // Marks days 8 to 28 as signed directly in the role, without playing them. With the 7
        // signed above that makes 28, enough for the largest box, and opening a box uses up none
        // of the days.
        for (int day = 8; day <= 28; ++day) player.role().mutable_signin()->add_signed_days(day);
    });
    for (const int days : {3, 7, 14, 21, 28}) {
        MsgSigninPrizeRequest request;
        request.set_prizedays(days);
        const Answers opened = client->ask(kSigninPrize, request);
        ASSERT_TRUE(opened.replyTo(kSigninPrize).result()) << days;
        EXPECT_EQ(gains(opened), 2) << "the box of " << days << " days";
    }
}

}  // namespace
}  // namespace qan::test
