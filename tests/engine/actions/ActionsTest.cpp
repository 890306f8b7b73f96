/*
 * Steps the stage by frames or seconds and checks when a node's actions start, how they combine,
 * and what they do to the lifetime of their node. Actions run while their node is on the stage and
 * not paused, so the tests add, pause or remove nodes between steps.
 */
#include "actions/Actions.h"

#include <gmock/gmock.h>

#include "scene/Director.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

// Five frames off the stage start nothing. The first frame on it runs the two outer callbacks,
// whose inner zero delays must wait for the next frame, so the count goes from 0 straight to 2.
TEST(Actions, WaitForTheStageAndForTheNextFrame) {
    Scene& stage = openStage();
    const RefPtr<Node> node = create<Node>();
    int calls = 0;
    node->scheduleOnce("timer", 0, [&] { node->runAfter(0, [&] { ++calls; }); });
    node->runAfter(0, [&] { node->runAfter(0, [&] { ++calls; }); });
    stepFrames(5);
    stage.addChild(node);
    stepFrames();
    EXPECT_EQ(calls, 0);
    stepFrames();
    EXPECT_EQ(calls, 2);
}

TEST(Actions, OverlappingMovesAddUpAndPausingFreezesOnlyThoseUnderWay) {
    Node* node = openStage().addChild(create<Node>());
    node->runAction(act::moveBy(1, {30, 0}));
    node->pause();
    node->runAction(act::jumpBy(1, {0, 10}, 50, 2));
    node->runAction(act::easeIn(act::moveBy(1, {0, 8}), 2));
    stepSeconds(0.5f);
    // The first move is frozen at 0. Halfway, the jump has risen 5 of its 10 and is just landing
    // between its two hops, and the eased move has done 0.5 squared of 8, which is 2.
    EXPECT_NEAR((node->position() - Vec2(0, 5 + 2)).length(), 0, 1e-2);
    node->resume();
    stepSeconds(1);
    EXPECT_NEAR((node->position() - Vec2(30, 18)).length(), 0, 1e-2);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST(Actions, ALongFrameSkipsNoStep) {
    Node* node = openStage().addChild(create<Node>());
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(node->position().x); };
    const auto hop = act::sequence(act::together(act::moveBy(0.1f, {1, 0}), act::fadeOut(0.05f)), act::call(note));
    node->runAction(act::sequence(act::repeat(hop, 3), act::forever(act::rotateBy(1, 360))), 5);
    // One step covers everything. A hop lasts 0.1 s, the longer of its two parts, so three take
    // 0.3 s and 2.25 s remain for turning: 810 degrees, two full turns and 90.
    Director::sharedInstance().step(2.55f);
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_NEAR(node->rotation(), 90, 0.01);
    node->stopAction(5);
    EXPECT_FALSE(node->hasAction(5));
}

TEST(Actions, KeepTheirNodeAliveWhileTheyRunButNotWhileTheyWait) {
    const WeakPtr<Node> running = create<Node>();
    const WeakPtr<Node> waiting = create<Node>();
    bool finished = false;
    // Called by hand, without a stage, so that nothing but the action holds this node. The other
    // node never enters, and its endless action must not keep it.
    running->onEnter();
    running->runAfter(1, [&] { finished = true; });
    waiting->runAction(act::forever(act::delay(1)));
    stepSeconds(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(running.get(), nullptr);
    EXPECT_EQ(waiting.get(), nullptr);
}

TEST(Actions, MayRemoveTheirNodesParent) {
    const WeakPtr<Node> parent = openStage().addChild(create<Node>());
    Node* child = parent->addChild(create<Node>());
    // Both callbacks are due in the same frame. The first takes the child off the stage along with
    // its parent, which must stop the second.
    child->runAfter(0, [&] { parent->removeFromParent(); });
    child->runAfter(0, [] { ADD_FAILURE() << "stopped by the removal"; });
    stepFrames();
    EXPECT_EQ(parent.get(), nullptr);
}

}  // namespace
}  // namespace qan::test
