// The shake game, played by taps and by the desktop's shake key.

#include <SDL.h>
#include <gmock/gmock.h>

#include "Data/QNDataManager.h"
#include "Dragon/QNDragonSlayCCB.h"
#include "Dragon/QNDragonSlayLayer.h"
#include "EventRouter.h"
#include "PBDragonSlay.pb.h"
#include "PBPlayer.pb.h"
#include "Window.h"
#include "WindowShake.h"
#include "audio/Audio.h"
#include "input/Acceleration.h"
#include "scene/Activity.h"
#include "scene/ParticleEmitter.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::HasSubstr;

// Adds the shake key and the steps of one game to a Journey. The key takes the whole way through
// the router, while the helpers follow the board by its state: play() ends at Ready,
// waitForShaking() at Shaking and waitForResult() at Idle.
class ShakeGame : public Journey {
protected:
    void shakeKey(Uint32 type, Uint8 repeat = 0) {
        router.route(
            {.key = {.type = type, .repeat = repeat, .keysym = {.sym = SDL_GetKeyFromName(shell::kShakeKeyName)}}});
    }
    /// Down and up within a frame: a gentle shake.
    void tapShakeKey() {
        shakeKey(SDL_KEYDOWN);
        step();
        shakeKey(SDL_KEYUP);
    }

    void openGame() {
        tap(named("menu_freeCoin"));
        waitFor<QNDragonSlayCCB>();
        wait(0.5f);
    }
    // Looked up afresh at each call, so that nothing keeps a pointer to a board that has been
    // closed. It may only be called while the game is open.
    QNDragonSlayCCB& board() { return *find<QNDragonSlayCCB>(); }
    /// Taps play, and waits out the count-in.
    void play() {
        // Enough for a free shake only. When diamonds are asked for, a question comes before the
        // count-in, and the tests tap the button and "OK" themselves.
        tap(named("m_btnSlay"));
        waitUntil([this] { return board().state() == QNDragonSlayCCB::State::Ready; });
    }
    void waitForShaking() {
        waitUntil([this] { return board().state() == QNDragonSlayCCB::State::Shaking; });
    }
    /// The words under the dragon once the coins won are in.
    std::string waitForResult() {
        // The order matters: the board turns Idle first, the server's replies are then let in, and
        // the last wait gives the message time to appear before it is read.
        waitUntil([this] { return board().state() == QNDragonSlayCCB::State::Idle; });
        waitForReplies();
        wait(0.7f);
        return textOf(tagged(QNDragonSlayCCB::kEndMessageTag).within(named("m_ccbDragon")));
    }
    /// The coin rains that have coins in the air.
    int coinsInTheAir() {
        int pouring = 0;
        for (const auto& child : find<Node>(named("m_ccbDragon"))->children()) {
            // The dragon's node has other children too. The cast gives null for those, and they
            // add nothing.
            const auto* rain = dynamic_cast<const ParticleEmitter*>(child.get());
            pouring += rain && rain->particleCount() > 0 ? 1 : 0;
        }
        return pouring;
    }
    int money() { return playerData().snapshot().money(); }
    int diamonds() { return playerData().snapshot().diamond(); }

    // The router is given the window, so the window has to be declared first: members are made in
    // this order and destroyed in reverse.
    shell::Window window{1136, 640};
    shell::EventRouter router{window};
};
AT_EVERY_SIZE(ShakeGame);

TEST_P(ShakeGame, AFreeShakeWithTheKeyHeldDownEmptiesTheHoard) {
    arriveAsVeteran(*this);
    openGame();
    EXPECT_EQ(textOf(named("m_ttfTimeLeft")), "Shakes left today: 8");
    EXPECT_THAT(textOf(named("m_ttfShakeKey")), HasSubstr("Press F5"));
    screenshot("shake");

    const int coins = money();
    play();
    wait(0.6f);
    screenshot("shake-count-in");
    waitForShaking();
    // The key stays down until the result is in, which makes this the strongest shake that the key
    // can give. The sounds are checked after it is let go.
    shakeKey(SDL_KEYDOWN);
    wait(1.5f);
    EXPECT_EQ(coinsInTheAir(), 2) << "both rains pour";
    EXPECT_THAT(Audio::sharedInstance().loopingEffects(), testing::Contains("sound/dragon_coin_drop.mp3"));
    screenshot("shake-shaking");
    EXPECT_EQ(waitForResult(), "Magnificent! The dragon emptied its hoard!");
    shakeKey(SDL_KEYUP);
    EXPECT_TRUE(Audio::sharedInstance().loopingEffects().empty());
    EXPECT_GT(money(), coins);
    EXPECT_EQ(textOf(named("m_ttfTimeLeft")), "Shakes left today: 7");
    screenshot("shake-result");
}

TEST_P(ShakeGame, SeveralShakesCostDiamondsOnceTheFreeOnesAreSpent) {
    arriveAsVeteran(*this);
    openGame();
    // One is the least that can be chosen: taking one away brings a notice and leaves the number
    // at 1. Four more then make 5.
    tap(named("onDecSlayTime"));
    waitForText("Play at least one shake.");
    EXPECT_EQ(textOf(named("m_ttfSlayTime")), "1");
    for (int more = 0; more < 4; ++more) tap(named("onIncSlayTime"));
    EXPECT_EQ(textOf(named("m_ttfSlayTime")), "5");

    const int gems = diamonds();
    tap(named("m_btnSlay"));
    waitForText("Play 5 shakes for 20 diamonds?");
    screenshot("shake-confirm");
    tap("OK");
    waitForShaking();
    tapShakeKey();
    EXPECT_EQ(waitForResult(), "A gentle breeze. The dragon barely noticed.");
    EXPECT_EQ(diamonds(), gems - 20);
    // Five shakes at one go use up five of the day's plays, 8 - 5 = 3, although they share a
    // single shaking.
    EXPECT_EQ(textOf(named("m_ttfTimeLeft")), "Shakes left today: 3");

    // Five are still chosen, and the server says why they cannot be played.
    tap(named("m_btnSlay"));
    waitForText("You have only 3 shakes left today.");
    tap("OK");
    // Two fewer than five is 3, just what is left. The tap after that asks for a fourth and is
    // refused with the server's words, so the number is still 3 when play is tapped.
    for (int fewer = 0; fewer < 2; ++fewer) tap(named("onDecSlayTime"));
    tap(named("onIncSlayTime"));
    waitForText("You have only 3 shakes left today.");
    wait(2);

    // Pressed again during the count-in, play gives the shakes up.
    tap(named("m_btnSlay"));
    waitForText("Play 3 shakes for 30 diamonds?");
    tap("OK");
    waitUntil([this] { return board().state() == QNDragonSlayCCB::State::Ready; });
    tap(named("m_btnSlay"));
    // Only the return to Idle matters here, not the message. Giving up still spends what was paid
    // for: 3 - 3 leaves none.
    waitForResult();
    EXPECT_EQ(textOf(named("m_ttfTimeLeft")), "You have no shakes left today. Come back tomorrow!");
    EXPECT_EQ(textOf(named("m_ttfSlayTime")), "0");
    EXPECT_FALSE(find<Button>(named("m_btnSlay"))->isEnabled());
    tap(named("onIncSlayTime"));
    waitForText("Come back tomorrow!");
    screenshot("shake-none-left");
    tap("OK");

    tap(named("onCloseClick").within(ofClass<QNDragonSlayLayer>()));
    waitUntilGone(ofClass<QNDragonSlayLayer>());
    tap(named("menu_freeCoin"));
    waitForText("Come back tomorrow!");
    EXPECT_FALSE(sees(ofClass<QNDragonSlayLayer>())) << "with nothing left to play, the game does not open";
    tap("OK");
}

TEST_F(ShakeGame, ClosingInTheMiddleOfAShakeLeavesNothingPlayingAndSpendsNothing) {
    arriveAsVeteran(*this);
    openGame();
    const int coins = money();
    play();
    waitForShaking();
    shakeKey(SDL_KEYDOWN);
    wait(1);
    EXPECT_FALSE(Audio::sharedInstance().loopingEffects().empty());
    tap(named("onCloseClick").within(ofClass<QNDragonSlayLayer>()));
    waitUntilGone(ofClass<QNDragonSlayLayer>());
    shakeKey(SDL_KEYUP);
    EXPECT_TRUE(Audio::sharedInstance().loopingEffects().empty());
    // Long enough for a result that was still on its way to arrive, so that coins paid after the
    // closing would show.
    wait(4);
    EXPECT_EQ(money(), coins);

    openGame();
    EXPECT_EQ(textOf(named("m_ttfTimeLeft")), "Shakes left today: 8");
}

TEST_F(ShakeGame, OnlyWholeStepsOfMovementCountAndNotTheFirstSample) {
    arriveAsVeteran(*this);
    openGame();
    play();
    waitForShaking();
    // Each sample comes 0.02 later than the last, so no two share a timestamp.
    double timestamp = 100;
    const auto sample = [&](double x) {
        Activity::sharedInstance().accelerate(x, 0, -1, timestamp += 0.02);
        step();
    };
    sample(0);  // a whole g away from the zeroed sample before it, which does not count
    // Thirty moves of 0.9, each short of a whole step. Were they added up, they would bring 27
    // more and the strength sent would be far higher.
    for (int small = 0; small < 15; ++small) {
        sample(0.9);
        sample(0);
    }
    // The loop above ended at 0, so these are five moves of 4 each, 20 in all. The strength sent
    // is 20 / 3 in whole numbers, which is 6.
    for (const double x : {4, 0, 4, 0, 4}) sample(x);
    waitForResult();
    const std::vector<server::Request> shakes = server().requests(kDragonSlay);
    ASSERT_EQ(shakes.size(), 1u);
    MsgDragonSlayRequest sent;
    ASSERT_TRUE(sent.ParseFromString(shakes.front().payload));
    EXPECT_EQ(sent.strength(), 20 / 3);
    EXPECT_EQ(sent.times(), 1);
}

TEST_F(ShakeGame, WhenThePlaysOrTheCoinsCannotBeFetchedThePlayerCanGoOn) {
    arriveAsVeteran(*this);
    // The two refusals differ in what the player reads: with a notice, the server's own words, and
    // without one, that it cannot be reached. Either way the layer closes once "OK" is tapped.
    server().refuseNextWithNotice("The dragon is asleep.", kDragonSlayInit);
    tap(named("menu_freeCoin"));
    waitForText("The dragon is asleep.");
    tap("OK");
    waitUntilGone(ofClass<QNDragonSlayLayer>());

    server().refuseNext(kDragonSlayInit);
    tap(named("menu_freeCoin"));
    waitForText("cannot be reached");
    tap("OK");
    waitUntilGone(ofClass<QNDragonSlayLayer>());

    openGame();
    // Set after the game has opened, so that the plays are fetched and only the request for the
    // coins fails.
    server().refuseNext(kDragonSlay);
    play();
    waitForShaking();
    shakeKey(SDL_KEYDOWN);
    // waitForResult() will not do here, as it reads the end message, and after a refusal there is
    // none to read.
    waitUntil([this] { return board().state() == QNDragonSlayCCB::State::Idle; });
    shakeKey(SDL_KEYUP);
    waitForReplies();
    wait(1);
    EXPECT_FALSE(sees(tagged(QNDragonSlayCCB::kEndMessageTag).within(named("m_ccbDragon")))) << "nothing was won";
    EXPECT_TRUE(find<Button>(named("m_btnSlay"))->isEnabled()) << "the board is ready for another go";
    EXPECT_EQ(textOf(named("m_ttfTimeLeft")), "Shakes left today: 8");
    tap(named("onCloseClick").within(ofClass<QNDragonSlayLayer>()));
    waitUntilGone(ofClass<QNDragonSlayLayer>());
}

TEST_F(ShakeGame, TheKeyShakesTheWindowAndReportsItAsAPhoneWould) {
    struct Sample {
        double x;
        double z;
        double timestamp;
    };
    std::vector<Sample> samples;
    // A bare stage is enough: the samples are caught as events, with no game there to use them up.
    launchBare().observeWhileOnStage<Acceleration>(kAccelerationEvent, [&](Acceleration* sample) {
        samples.push_back({sample->x, sample->z, sample->timestamp});
    });
    const auto strongestIn = [&] {
        double strongest = 0;
        for (const Sample& sample : samples) strongest = std::max(strongest, std::abs(sample.x));
        return strongest;
    };

    tapShakeKey();
    wait(1);
    const std::size_t gentle = samples.size();
    EXPECT_GT(gentle, 5u);
    EXPECT_LT(gentle, 30u) << "a tap of the key dies out quickly";
    EXPECT_GT(strongestIn(), 2);

    // Emptied so that the count below belongs to the held key alone, without the samples of the
    // tap.
    samples.clear();
    shakeKey(SDL_KEYDOWN);
    wait(1);
    shakeKey(SDL_KEYDOWN, 1);  // what the keyboard repeats changes nothing
    wait(1);
    shakeKey(SDL_KEYUP);
    wait(1);
    // The key is down for two seconds, and the shaking is given another quarter of a second to die
    // out: 2.25 seconds of samples, give or take 5. Had the repeated key press started the shake
    // anew or added a second one, the count or the order of the timestamps could give it away.
    EXPECT_NEAR(static_cast<double>(samples.size()), 2.25 * shell::WindowShake::kSampleRate, 5);
    for (std::size_t each = 1; each < samples.size(); ++each) {
        EXPECT_GT(samples[each].timestamp, samples[each - 1].timestamp);
    }
    EXPECT_GT(samples.front().timestamp, 0);
    // The last sample is of a device at rest, with gravity alone along z, so a listener is not
    // left with a movement that never ended.
    EXPECT_EQ(samples.back().z, -1);
}

}  // namespace
}  // namespace qan::test
