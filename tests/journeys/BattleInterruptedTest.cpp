// What becomes of a battle when the rest of the game does not wait for it.

#include "Battle/BattleScreens.h"
#include "Battle/QNBattleScene.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNRootDialog.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/Journey.h"
#include "support/SampleBattles.h"

namespace qan::test {
namespace {

class InterruptedBattle : public Journey {
protected:
    void SetUp() override { arriveAsVeteran(*this); }

    /// Against a boss, who speaks first.
    void start() {
        // Reports are counted whatever their result, so the tests can tell no end, one end and a
        // repeated end apart.
        startBattle(*runningScreen(), sampleBattle(1).script, {.onEnd = [this](bool) { ++m_ends; }});
    }

    void watchUntilFighting() {
        // The counter shows the second round of twenty here, by which time the boss's opening talk
        // is over.
        watchUntil(*this, [this] { return sees("2/20"); });
        wait(1);
    }

    static float timeScale() { return Scheduler::sharedInstance().timeScale(); }

    int m_ends = 0;
};

TEST_F(InterruptedBattle, ALogoutLeavesNothingOfItBehind) {
    // A moment pairs a name for the failure trace with a function that brings a newly started
    // battle to that point.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"in the transit", [this] { step(3); }},
        {"at the end of the transit", [this] { waitFor<QNBattleScene>(); }},
        {"in a talk", [this] { waitFor<QNRootDialog>(); }},
        {"in an attack", [this] { watchUntilFighting(); }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        start();
        reach();
        QNDataManager::logout();
        // Five seconds give anything still scheduled by the battle time to show itself.
        wait(5);
        EXPECT_FALSE(sees(ofClass<QNBattleScene>()));
        EXPECT_FALSE(sees(ofClass<QNRootDialog>()));
        // The time scale and the obtain sound are global, and a running battle changes both, so a
        // logout has to put them back.
        EXPECT_EQ(timeScale(), 1);
        EXPECT_TRUE(playerData().getPlayObtainSound());
        // The next pass calls start() on the running screen, so the game must be entered again
        // first.
        playFromTitle(*this);
    }
    EXPECT_EQ(m_ends, 0);
}

TEST_F(InterruptedBattle, GoesOnUnderTheDialogOfALinkThatHasTimedOut) {
    server().setSilent(true);
    bool answered = false;
    runningScreen()->request<QNServerList>(kServerList, [&](auto* reply) { answered = reply != nullptr; },
                                           {.overlay = Overlay::None});
    start();
    const Target warning = containing(text("Common.RequestTimeOutWarning"));
    watchUntil(*this, [&] { return sees(warning); });
    // The warning has to come up while the battle still runs, or the next wait would prove nothing
    // about playing on beneath it.
    EXPECT_EQ(m_ends, 0);
    watchUntil(*this, [this] { return m_ends > 0; });

    // The server must speak again before the tap, because the reply to the pending request is
    // awaited right after it.
    server().setSilent(false);
    tap(text("Common.Confirm"));
    waitUntil([&] { return answered; });
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(InterruptedBattle, WaitsOnItsOwnScreenWhileAnotherCoversIt) {
    const auto coverForAWhile = [this] {
        sceneManager().pushLayer(create<QNSceneLayer>());
        wait(5);
        EXPECT_FALSE(sees(ofClass<QNBattleScene>()));
        EXPECT_FALSE(sees(ofClass<QNRootDialog>()));
        // A covered battle gives up its faster time scale, since that would speed up the covering
        // screen too, and takes it back when uncovered.
        EXPECT_EQ(timeScale(), 1);
        sceneManager().popLayer();
        waitFor<QNBattleScene>();
        EXPECT_GT(timeScale(), 1);
    };
    start();
    // The first cover falls right after the start, the second in the middle of the fight.
    coverForAWhile();
    watchUntilFighting();
    coverForAWhile();
    watchBattle(*this);
    EXPECT_EQ(m_ends, 1);
}

}  // namespace
}  // namespace qan::test
