/*
 * Plays effects from a layer on the running screen and checks that the finishing step runs once,
 * with the owner on stage, whichever way the effect ends. play() hands the runner a callback that
 * counts into m_finished and notes where the owner was, while shown() reads the top pop layer,
 * where a layout appears. Each test plays, moves time with stepSeconds or stepFrames, then reads
 * these back.
 */
#include "UI/QNEffectRunner.h"

#include <gmock/gmock.h>

#include "UI/QNSceneManager.h"
#include "actions/Actions.h"
#include "input/TouchDispatcher.h"
#include "layout/Timelines.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

/// It plays by itself, for 1.4 seconds.
constexpr char kBanner[] = "ccbi/task_complete.ccbi";

class EffectRunner : public testing::Test {
protected:
    EffectRunner() { m_owner = runningScreen()->addChild(create<QNLayer>()); }

    QNEffectRun* play(QNEffectPlay what) {
        return m_owner->playEffect(std::move(what), [this] {
            ++m_finished;
            // Read inside the callback, because the owner may have left or come back by the time a
            // test looks.
            m_finishedOnStage = m_owner->isOnStage();
        });
    }

    static Node* shown() { return runningScreen()->getTopPopLayer(); }

    // Declared before the panel's reference, so it is built first and destroyed last: the owner is
    // let go while the client still exists.
    HeadlessClient m_client;
    RefPtr<QNLayer> m_owner;
    int m_finished = 0;
    bool m_finishedOnStage = false;
};

TEST_F(EffectRunner, ATimelineFinishesAtItsEndAndTakesItsLayoutAway) {
    play({.layout = kBanner});
    ASSERT_TRUE(Timelines::of(shown()));
    stepSeconds(1);
    EXPECT_EQ(m_finished, 0);
    // Together with the second before, this makes 1.5 s, just past the banner's 1.4 s, so the end
    // falls within this step.
    stepSeconds(0.5f);
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(m_finishedOnStage);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(EffectRunner, TheLayoutIsFilledBeforeItShowsAndNothingIsFilledWithoutOne) {
    std::vector<Node*> filled;
    const auto fill = [&](Node& layout) {
        filled.push_back(&layout);
        layout.addChild(create<Node>(), 0, 77);
    };
    play({.layout = kBanner, .prepare = fill});
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled.front(), shown());
    EXPECT_NE(shown()->childByTag(77), nullptr);
    stepSeconds(1.5f);
    EXPECT_EQ(m_finished, 1);

    // With no layout there is nothing to prepare, so filled stays at one, yet the finishing step
    // runs within the call: the count goes from 1 to 2 without a frame.
    play({.layout = "ccbi/no_such_effect.ccbi", .prepare = fill});
    EXPECT_EQ(filled.size(), 1u);
    EXPECT_EQ(m_finished, 2);
}

TEST_F(EffectRunner, EveryOtherWayOutReachesTheFinishingStepOnce) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the layout is missing", [this] { play({.layout = "ccbi/no_such_effect.ccbi"}); }},
        {"the timeline is missing", [this] { play({.layout = kBanner, .timeline = "gone"}); }},
        {"the screen is left midway and comes back",
         [this] {
             play({.layout = kBanner});
             stepSeconds(0.5f);
             m_owner->removeFromParent();
             EXPECT_EQ(m_finished, 0);
             runningScreen()->addChild(m_owner);
             stepFrames(2);
         }},
        {"the reply has failed",
         [this] {
             // The reference keeps the run alive past the first stop(), so the second call still
             // has an object to reach and must not finish it again.
             const RefPtr<QNEffectRun> effect = play({.layout = kBanner});
             stepSeconds(0.5f);
             effect->stop();
             effect->stop();
         }},
        {"the owner is off stage, until it comes",
         [this] {
             m_owner->removeFromParent();
             play({.node = m_owner, .action = act::delay(1)});
             runningScreen()->addChild(m_owner);
             stepFrames(2);
         }},
    };
    for (const auto& [way, take] : ways) {
        // A fresh owner and a zeroed count for each way, so nothing left from the way before can
        // pass for its finish.
        m_owner = runningScreen()->addChild(create<QNLayer>());
        m_finished = 0;
        take();
        EXPECT_EQ(m_finished, 1) << way;
        EXPECT_TRUE(m_finishedOnStage) << way;
        EXPECT_EQ(shown(), nullptr) << way;
        // Two seconds outlast both the banner's 1.4 s and the delay of 1 s, so a timeline or
        // action that still ran would finish a second time here.
        stepSeconds(2);
        EXPECT_EQ(m_finished, 1) << way;
    }
}

TEST_F(EffectRunner, AQueuedEffectLastsUntilTheQueueHasRunOut) {
    play({.layout = kBanner, .queued = true});
    auto* levelUp = create<Node>();
    runningScreen()->addStackLayers(levelUp);
    stepSeconds(1.5f);
    // The banner is over after 1.5 s and the layer stacked behind it has its turn, but the effect
    // counts as finished only when that layer is popped too.
    EXPECT_EQ(shown(), levelUp);
    EXPECT_EQ(m_finished, 0);
    runningScreen()->popStackLayers();
    EXPECT_EQ(m_finished, 1);

    // Stopped while it waits its turn, it leaves the queue.
    runningScreen()->addStackLayers(levelUp);
    play({.layout = kBanner, .queued = true})->stop();
    EXPECT_EQ(m_finished, 2);
    // Only levelUp is left to pop. Had the stopped banner kept its place, it would be on show now.
    runningScreen()->popStackLayers();
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(EffectRunner, AnActionMayHoldTheInputUntilItsEnd) {
    const TouchDispatcher& touches = TouchDispatcher::sharedInstance();
    play({.node = m_owner, .action = act::delay(1), .locksInput = true});
    stepFrames();
    EXPECT_FALSE(touches.isEnabled());
    stepSeconds(1.1f);
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(touches.isEnabled());

    // Left midway, it lets the input go at once, and finishes when its owner is back.
    play({.node = m_owner, .action = act::delay(1), .locksInput = true});
    m_owner->removeFromParent();
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(touches.isEnabled());
}

}  // namespace
}  // namespace qan::test
