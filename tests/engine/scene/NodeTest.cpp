/*
 * Checks the node tree by its state and by the order of its calls, not by pixels. Probe nodes
 * write to a log shared with the fixture as they enter, leave or are drawn, and tests compare that
 * log with the order they expect. Tests advance time by stepping frames or seconds, and actions
 * and scene changes take effect in those steps.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "actions/Actions.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

struct Probe : Node {
    Probe(std::vector<std::string>& log, std::string name) : log(log) { setName(std::move(name)); }
    // Logs before handing on to Node, which enters the children, so a parent's entry comes ahead
    // of theirs.
    void onEnter() override {
        log.push_back("+" + name());
        Node::onEnter();
    }
    void onExit() override {
        log.push_back("-" + name());
        Node::onExit();
    }
    void draw(Renderer&, const Transform&) override { log.push_back(name()); }

    std::vector<std::string>& log;
};

class Nodes : public testing::Test {
protected:
    // The destructor body runs while m_log still exists, so probes let go here can write to it as
    // they leave.
    ~Nodes() override { purgeSingletons(); }
    Probe* probe(std::string name) { return create<Probe>(m_log, std::move(name)); }
    std::vector<std::string> takeLog() { return std::exchange(m_log, {}); }

    std::vector<std::string> m_log;
};

TEST_F(Nodes, DrawByZThenOrderAddedAndAreFoundByTagAmongDirectChildren) {
    Probe* root = probe("root");
    Probe* a = root->addChild(probe("a"), 1, 7);
    root->addChild(probe("b"), 1, 7);
    root->addChild(probe("behind"), -1)->addChild(probe("inner"), 0, 9);
    root->addChild(probe("hidden"))->setVisible(false);
    EXPECT_EQ(root->childByTag(7), a);
    EXPECT_EQ(root->childByTag(9), nullptr);

    root->visit(Director::sharedInstance().renderer(), {});
    EXPECT_THAT(takeLog(), ElementsAre("behind", "inner", "root", "a", "b"));
    // Setting the same z again counts as adding the node anew, so a is now drawn after b.
    a->setZOrder(1);
    root->visit(Director::sharedInstance().renderer(), {});
    EXPECT_THAT(takeLog(), ElementsAre("behind", "inner", "root", "b", "a"));
}

TEST_F(Nodes, EnterAtOnceMayLeaveByHandAndComeBackAfterCleanup) {
    Scene& stage = openStage();
    const RefPtr<Probe> parent = probe("p");
    parent->addChild(probe("c"));
    stage.addChild(parent);
    // Leaving by hand takes the child along, and the removal that follows must not log a second
    // leave.
    parent->onExit();
    parent->removeFromParent();
    EXPECT_THAT(takeLog(), ElementsAre("+p", "+c", "-p", "-c"));

    stage.addChild(parent);
    parent->runAction(act::moveBy(0.1f, {5, 0}));
    stepSeconds(1);
    EXPECT_EQ(parent->position(), Vec2(5, 0));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndTurnsAboutItsMiddle) {
    auto* layer = create<Layer>();
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->boundingBox(), Rect({10, 20}, windowSize()));
    layer->setScale(0.5f);
    // In a window of 960 by 640 the middle lies at {490, 340}, and half the size about it starts
    // at {250, 180}.
    EXPECT_EQ(layer->boundingBox(), Rect(250, 180, 480, 320));

    auto* child = layer->addChild(create<Node>());
    child->setRotation(90);
    // The clockwise turn takes {0, 100} to {100, 0}; the layer's scale makes that {50, 0} from its
    // corner at {250, 180}.
    EXPECT_NEAR((child->toWorld({0, 100}) - Vec2(300, 180)).length(), 0, 1e-3);
    EXPECT_NEAR((child->toLocal({300, 180}) - Vec2(0, 100)).length(), 0, 1e-3);
}

TEST_F(Nodes, TurnsExactlyByQuarterTurnsAndWithinAStepOfFloatOtherwise) {
    auto* node = create<Node>();
    const struct {
        float degrees;
        Vec2 axis;
    } quarters[] = {{90, {0, -1}}, {180, {-1, 0}}, {270, {0, 1}}, {-90, {0, 1}}, {-450, {0, 1}}, {3600, {1, 0}}};
    for (const auto& [degrees, axis] : quarters) {
        node->setRotation(degrees);
        // Compared without tolerance: a sine or cosine taken from rounded radians would leave a
        // tiny remainder instead of 0.
        EXPECT_EQ(node->toParentTransform().xAxis, axis) << degrees;
        EXPECT_EQ(node->toParentTransform().yAxis, Vec2(-axis.y, axis.x)) << degrees;
    }
    // Two turns each way, across every eighth of a turn where one quarter hands over to the next.
    for (float degrees = -720; degrees <= 720; degrees += 0.37f) {
        node->setRotation(degrees);
        const long double radians = static_cast<long double>(degrees) * std::numbers::pi_v<long double> / 180;
        const Vec2 axis = node->toParentTransform().xAxis;
        // A float's step at the true value; at a whole half turn the true sine is 0, which long double misses by a
        // little of its own.
        const auto step = [](long double value) {
            const float near = std::abs(static_cast<float>(value));
            return std::nextafter(near, 2.0f) - near + 1e-15f;
        };
        EXPECT_LE(std::abs(axis.x - std::cos(radians)), step(std::cos(radians))) << degrees;
        EXPECT_LE(std::abs(axis.y + std::sin(radians)), step(std::sin(radians))) << degrees;
    }
    // Far out, as a turning that runs for hours goes, the turn is taken from what is left of whole turns.
    const float far = 1e9f + 45;
    node->setRotation(far);
    // Floats near 1e9 lie 64 apart, so far is really 1000000064, which leaves 344 degrees. The
    // remainder is therefore taken from the rounded value.
    const long double left = std::fmod(static_cast<long double>(far), 360) * std::numbers::pi_v<long double> / 180;
    EXPECT_NEAR(node->toParentTransform().xAxis.x, std::cos(left), 1e-6);
}

TEST_F(Nodes, ColourAndOpacityCascadeOnlyOnRequest) {
    auto* parent = create<Node>();
    auto* child = parent->addChild(create<Node>());
    parent->setColor(kRed);
    parent->setOpacity(51);
    EXPECT_EQ(child->displayedColor(), kWhite);
    parent->setCascadeOpacity(true);
    EXPECT_EQ(child->displayedColor(), kWhite.withAlpha(51));
    parent->setCascadeColor(true);
    EXPECT_EQ(child->displayedColor(), kRed.withAlpha(51));
}

TEST_F(Nodes, ObserversNestAndEndWithTheStage) {
    auto& center = NotificationCenter::sharedInstance();
    Node* node = openStage().addChild(create<Node>());
    node->observeWhileOnStage("outer", [&] {
        center.post("inner", node);
        // Removal ends the node's observers in the middle of the post, so the second outer one no
        // longer hears it.
        node->removeFromParent();
    });
    node->observeWhileOnStage("outer", [&] { m_log.emplace_back("too late"); });
    node->observeWhileOnStage<Node>("inner", [&](Node* sent) { m_log.emplace_back(sent == node ? "inner" : "?"); });
    center.post("outer");
    center.post("outer");
    EXPECT_THAT(m_log, ElementsAre("inner"));
}

TEST_F(Nodes, ACoveredSceneWaitsAndAReplacedOneIsFreed) {
    auto& director = Director::sharedInstance();
    const WeakPtr<Node> walker = openStage().addChild(probe("walker"));
    walker->runAction(act::moveBy(1, {30, 0}));
    director.pushScene(create<Scene>());
    stepFrames(10);
    // A frame moves the walker by 1. The first step still runs its scene, and the other nine run
    // the pushed one.
    EXPECT_NEAR(walker->position().x, 1, 1e-3) << "the scenes change after the step";
    director.popScene();
    // The second pop must leave the last scene running. Of the next ten steps the first still goes
    // to the pushed scene, so the walker gains 9.
    director.popScene();
    stepFrames(10);
    EXPECT_NEAR(walker->position().x, 10, 1e-3);
    director.replaceScene(create<Scene>());
    stepFrames(2);
    EXPECT_EQ(walker.get(), nullptr);
    EXPECT_THAT(m_log, ElementsAre("+walker", "-walker", "+walker", "-walker"));
}

TEST(Viewport, PoliciesShapeTheWindowAndMapPixelsOntoIt) {
    auto& viewport = Viewport::sharedInstance();
    viewport.setSurfaceSize({1920, 1080});
    viewport.setDesignSize({960, 640}, ScalePolicy::FixedHeight);
    // The height stays at 640 and the width follows the surface: 640 * 1920 / 1080 = 1137.8, which
    // becomes 1138.
    EXPECT_EQ(windowSize(), Size(1138, 640));
    EXPECT_EQ(viewport.pixelArea(), Rect(0, 0, 1920, 1080));

    viewport.setSurfaceSize({480, 400});
    viewport.setDesignSize({960, 640}, ScalePolicy::ShowAll);
    // The smaller scale, 480 / 960 = 0.5, wins and gives 480 by 320; the 80 spare rows are split
    // into 40 above and 40 below.
    EXPECT_EQ(viewport.pixelArea(), Rect(0, 40, 480, 320));
    // Surface y counts down from the top, so row 40, the upper edge of the area, is window height
    // 640.
    EXPECT_EQ(viewport.toWindow({120, 40}), Vec2(240, 640));
    EXPECT_EQ(viewport.toSurface({240, 640}), Vec2(120, 40));
}

}  // namespace
}  // namespace qan::test
