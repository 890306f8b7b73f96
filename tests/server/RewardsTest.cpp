/*
 * Follows what a player is given for time and for deeds: power that returns or is bought, online
 * prizes, the rewards of the first seven days and the missions. Deeds go in through change(), time
 * moves with wait(), and claims are sent as the client would send them. The results are read from
 * the pushes and replies that come back and from hero(), often twice, since a second claim must
 * bring nothing.
 */
#include "Commands.h"
#include "PBCampaign.pb.h"
#include "PBChange.pb.h"
#include "PBTrade.pb.h"
#include "rules/MissionBook.h"
#include "rules/Power.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds the requests that these tests repeat. The daily rewards are campaign 8, so claimDay() and
// board() have to use the same id.
class RewardsTest : public RulesFixture {
protected:
    Answers handIn(int missionId) {
        MissionFinishRequest request;
        request.set_missionid(missionId);
        return client->ask(kMissionFinish, request);
    }

    Answers claimDay(int day) {
        MsgCampaignAwardRequest request;
        request.set_campaignid(8);
        request.set_index(day);
        return client->ask(kCampaignAward, request);
    }

    MsgCampaignOpenResponse board() {
        MsgCampaignOpenRequest request;
        request.set_id(8);
        return client->ask(kCampaignOpen, request).replyTo(kCampaignOpen);
    }

    // The states in the order of the days: -1 is a day not opened yet and 2 one already taken.
    // Rewards can be taken in state 1 and in state 0, as day 1 and day 2 show below.
    std::vector<int> dayStates() {
        const MsgCampaignOpenResponse days = board();
        std::vector<int> states;
        for (const PBCampaignAwardData& award : days.awards()) states.push_back(award.operate());
        return states;
    }

    Answers pass(int level, int instance) {
        return change([=](Player& player) { player.record(Deed::PassInstance, instanceNumber(level, instance)); });
    }
};

TEST_F(RewardsTest, PowerReturnsWithTimeUpToItsCap) {
    play();
    EXPECT_THAT(wait(1h).frames, IsEmpty()) << "time spent at the cap is not banked";
    change([](Player& player) { player.add(Purse::Power, -10); });
    EXPECT_THAT(wait(179s).frames, IsEmpty());
    // A point takes 180 seconds. 179 + 200 = 379 seconds make two points, with 19 left over.
    EXPECT_EQ(wait(200s).get<PBSyncChange>(kSyncChangePush).datachange().datachange(0).value(), 2);
    // The 19 seconds left over and these 161 make the third point: ten below the cap, plus three,
    // is kPowerCap - 7.
    wait(161s);
    EXPECT_EQ(hero().power(), kPowerCap - 7) << "the odd seconds count";

    // Time away counts at the next login. Five hours are worth 100 points, far more than the 7
    // that are missing.
    server->advanceTime(5h);
    EXPECT_EQ(play().replyTo(kPlayerLogin).power(), kPowerCap);
}

TEST_F(RewardsTest, PowerIsBoughtAfterAQuestionAtARisingPrice) {
    play();
    EXPECT_THAT(client->askAs(0, kPowerBuy).keys(), ElementsAre("0,1")) << "already full";
    change([](Player& player) { player.add(Purse::Power, -kPowerCap); });

    const auto question = client->askAs(0, kPowerBuy).get<MsgDialogPush>(kDialogPush);
    EXPECT_EQ(question.protocol(), 58 * 256 + 1);
    EXPECT_EQ(hero().diamond(), 50);
    // The first request only asks and takes no diamonds. Sending the question's own parameters
    // back is what confirms the purchase.
    EXPECT_THAT(client->askAs(0, kPowerBuy, question.params()).keys(), ElementsAre("86,1"));
    EXPECT_EQ(hero().diamond(), 30);
    EXPECT_EQ(hero().power(), 60);

    EXPECT_THAT(client->askAs(0, kPowerBuy, question.params()).keys(), ElementsAre("0,1")) << "40 is too dear";
    // The price rose from 20 to 40, which 30 diamonds cannot pay. After a day it is 20 again,
    // leaving 10.
    wait(24h);
    // Power came back during the day, and a full player is refused, so it has to be emptied again.
    change([](Player& player) { player.add(Purse::Power, -kPowerCap); });
    client->askAs(0, kPowerBuy, question.params());
    EXPECT_EQ(hero().diamond(), 10);
}

TEST_F(RewardsTest, OnlinePrizesComeOneAfterAnotherAndAgainTomorrow) {
    const auto taken = [](const Answers& answers) { return answers.replyTo(kOnlinePrizeGet).result(); };
    play();
    EXPECT_FALSE(taken(client->ask(kOnlinePrizeGet))) << "the function is closed";

    const Answers opened = pass(1, 2);
    EXPECT_THAT(opened.get<FunctionOpenData>(kFunctionOpenPush).functionid(), ElementsAre(19));
    MsgPrizeEverydayPush state = opened.get<MsgPrizeEverydayPush>(kOnlinePrizePush);
    const int firstWait = state.cd();
    const int money = hero().money();
    // A wait of -1 means that no prize is left today. The limit of ten ends the loop if that never
    // comes.
    for (int prizes = 0; state.cd() != -1; ++prizes) {
        ASSERT_LT(prizes, 10);
        EXPECT_FALSE(taken(client->ask(kOnlinePrizeGet)));
        // The push gives milliseconds.
        wait(std::chrono::seconds(state.cd() / 1000));
        const Answers answers = client->ask(kOnlinePrizeGet);
        EXPECT_TRUE(taken(answers));
        state = answers.get<MsgPrizeEverydayPush>(kOnlinePrizePush);
    }
    EXPECT_GT(hero().money(), money);
    EXPECT_FALSE(taken(client->ask(kOnlinePrizeGet)));
    EXPECT_EQ(play().get<MsgPrizeEverydayPush>(kOnlinePrizePush).cd(), -1);
    EXPECT_EQ(wait(24h).get<MsgPrizeEverydayPush>(kOnlinePrizePush).cd(), firstWait);
}

TEST_F(RewardsTest, EachDayPlayedOpensOneRewardOnce) {
    play();
    EXPECT_THAT(dayStates(), ElementsAre(0, -1, -1, -1, -1, -1, -1));
    EXPECT_THAT(claimDay(2).keys(), ElementsAre("0,1"));
    EXPECT_THAT(claimDay(8).keys(), ElementsAre("124,5!"));

    wait(72h);
    // Three days pass in one wait, but only day 2 opens.
    EXPECT_THAT(dayStates(), ElementsAre(1, 0, -1, -1, -1, -1, -1));
    EXPECT_EQ(claimDay(1).replyTo(kCampaignAward).campaignopendata().awards(0).operate(), 2);
    EXPECT_THAT(claimDay(1).keys(), ElementsAre("0,1"));

    // The wait runs after each claim, so day 2 is taken at once and every later day has had its 24
    // hours.
    for (int day = 2; day <= 7; ++day, wait(24h)) {
        const auto push = claimDay(day).get<PBSyncChange>(kSyncChangePush);
        const SyncDataChange& gains = push.datachange();
        EXPECT_TRUE(push.showani());
        // Each prize on the board must show up as exactly one gain, so a prize that could not be
        // granted makes the sum too small.
        EXPECT_EQ(gains.datachange_size() + gains.itemadd_size() + gains.petadd_size() + gains.fateadd_size(),
                  board().awards(day - 1).prizes_size())
            << "every prize of day " << day << " is in the database";
    }
    EXPECT_THAT(dayStates(), testing::Each(2));
}

TEST_F(RewardsTest, AMissionIsPaidOnceWhenDoneAndBringsTheNext) {
    const auto refusal = [](const Answers& answers) { return answers.refusalTo(kMissionFinish); };
    const MissionData first = play().replyTo(kPlayerLogin).missions(0);
    EXPECT_EQ(first.conditions(0).conduct().param(), instanceNumber(1, 1));
    EXPECT_NE(refusal(handIn(first.id())).value_or(""), "");

    EXPECT_EQ(pass(1, 3).find(kMissionProgressPush), nullptr) << "another stage than the mission's";
    const auto progress = pass(1, 1).get<SyncMissionProgress>(kMissionProgressPush);
    EXPECT_EQ(progress.missionid(), first.id());
    EXPECT_TRUE(progress.missionfinished());
    // The mission is done already, so passing the stage again must not push its progress a second
    // time.
    EXPECT_THAT(pass(1, 1).frames, IsEmpty());

    const int money = hero().money();
    const Answers paid = handIn(first.id());
    EXPECT_EQ(refusal(paid), std::nullopt);
    // The reply has to be the last frame: the client acts on it at once and needs the pushed
    // changes in place by then.
    EXPECT_EQ(paid.keys().back(), "52,3") << "the reply's callback sees the new state";
    EXPECT_EQ(paid.get<NewMissionPush>(kNewMissionPush).missions(0).conditions(0).conduct().param(),
              instanceNumber(1, 2));
    EXPECT_NE(refusal(handIn(first.id())).value_or(""), "");
    EXPECT_EQ(hero().money(), money + first.bonus(1).amount());

    pass(1, 2);
    // The mission after this one asks for stage (1, 3), which was passed at the start of the test,
    // so it arrives already finished.
    EXPECT_EQ(handIn(2).get<NewMissionPush>(kNewMissionPush).missions(0).state(), 3) << "what was done earlier counts";
}

TEST_F(RewardsTest, EveryMissionCanBeReachedAndPaysWhatExists) {
    play();
    // Runs through stages (1, 1) to (1, 5) and then (2, 1) to (2, 5): stage 7, for example, is
    // level 2, instance 3.
    for (int stage = 0; stage < 10; ++stage) pass(1 + stage / 5, 1 + stage % 5);
    change([](Player& player) {
        for (Deed deed : {Deed::WinBattle, Deed::EarnStar, Deed::OpenStarChest, Deed::PassSuperInstance}) {
            player.record(deed, 0, 30);
        }
    });
    for (const Mission& mission : allMissions()) {
        // Paying one mission brings the next, so the book's order matters: a mission that cannot
        // be paid stops the test.
        const Answers answers = handIn(mission.id);
        ASSERT_EQ(answers.refusalTo(kMissionFinish), std::nullopt) << mission.title;
        const SyncDataChange gains = answers.get<PBSyncChange>(kSyncChangePush).datachange();
        // The comparison counts as 1 or 0, so a pet is expected exactly when the extra prize is
        // one, and none otherwise.
        EXPECT_EQ(gains.petadd_size(), mission.extra.kind == Prize::Kind::Pet) << mission.title;
        EXPECT_EQ(gains.itemadd_size(), mission.extra.kind == Prize::Kind::Item) << mission.title;
        EXPECT_GT(mission.experience, 0) << mission.title << " offers no experience, which its board shows as XP 0";
    }
    EXPECT_THAT(hero().missions(), IsEmpty());
    EXPECT_THAT(hero().openfunction().functionid(), Contains(8));
}

}  // namespace
}  // namespace qan::test
