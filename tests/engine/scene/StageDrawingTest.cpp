/*
 * Plays scenes through the director and checks the picture or a node's state after a known time.
 * The fixture puts m_root on stage in a window where one unit is one pixel; play() then steps the
 * director in tenths of a second and draws one frame at the end. Emitter tests write their effect
 * to a file of one fixed name, so a later file replaces the earlier.
 */
#include "actions/SpriteActions.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/ParticleEmitter.h"
#include "scene/ProgressBar.h"
#include "scene/RadialTransition.h"
#include "scene/Scene.h"
#include "support/DrawingTest.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

/// Draws through the director, with the root on stage.
class StageDrawingTest : public DrawingTest {
protected:
    StageDrawingTest() {
        Viewport::sharedInstance().setSurfaceSize({100, 100});
        Viewport::sharedInstance().setDesignSize({100, 100}, ScalePolicy::ShowAll);
        openStage().addChild(m_root);
    }

    // Given 0 it draws the present state without moving time; otherwise the frames between the
    // steps are not drawn.
    void play(int tenthsOfASecond) {
        for (int step = 0; step < tenthsOfASecond; ++step) m_director.step(0.1f);
        m_director.recordFrame();
        m_director.submitFrame();
    }

    ParticleEmitter* addEmitter(const std::string& entries) {
        addFile("spark.png", Image(4, 4, kWhite));
        addPlist("sparks.plist", "<key>picture</key><string>spark.png</string>" + entries);
        return m_root->addChild(create<ParticleEmitter>("sparks.plist"));
    }

    Director& m_director = Director::sharedInstance();
};

TEST_F(StageDrawingTest, AWindowOfAnotherShapeIsScaledBetweenBlackBordersAndClipsFollowIt) {
    Viewport::sharedInstance().setDesignSize({500, 250}, ScalePolicy::ShowAll);
    place(create<ColorLayer>(kRed), {-999, -999, 3000, 3000});
    auto* clip = m_root->addChild(create<ClipNode>());
    clip->SetClipSize({200, 200});
    place(create<ColorLayer>(kGreen), {-999, -999, 3000, 3000}, clip);
    play(0);
    // 500 by 250 fits at a scale of 0.2, so the window fills rows 25 to 74.
    EXPECT_EQ(pixel(10, 24), kBlack);
    EXPECT_EQ(pixel(10, 75), kBlack);
    EXPECT_EQ(pixel(99, 74), kRed);
    // The clip is centred on the window's corner: its 100 units to the right and upwards are 20
    // pixels, which ends it at row 44.
    EXPECT_EQ(pixel(19, 44), kGreen);
    EXPECT_EQ(pixel(19, 45), kRed);
}

TEST_F(StageDrawingTest, TheRadialTransitionUncoversTheNewSceneAnticlockwise) {
    place(create<Sprite>(create<Texture>(quarters())), {0, 0, 100, 100});
    auto* next = create<Scene>();
    next->addChild(create<ColorLayer>(kWhite));
    m_director.replaceScene(next, create<RadialTransition>(0.4f));
    // The scenes change after a step, so one of no length starts the transition without using up
    // its 0.4 seconds.
    m_director.step(0);

    play(0);
    EXPECT_EQ(pixel(0, 99), kRed);
    play(1);
    // A quarter of the time uncovers a quarter of the circle, the top left one first.
    EXPECT_EQ(pixel(0, 99), kWhite);
    EXPECT_EQ(pixel(0, 0), kBlue);
    play(2);
    EXPECT_EQ(pixel(99, 0), kWhite);
    EXPECT_EQ(pixel(99, 99), kGreen);
    play(1);
    EXPECT_EQ(pixel(99, 99), kWhite);
}

TEST_F(StageDrawingTest, AnimationsAndBarsRunToTheirEndAndStay) {
    const std::vector<RefPtr<SpriteFrame>> frames{create<SpriteFrame>(plain(kRed)), create<SpriteFrame>(plain(kBlue)),
                                                  create<SpriteFrame>(plain(kGreen))};
    auto* sprite = m_root->addChild(create<Sprite>());
    sprite->runAction(act::animate(frames, 0.25f));
    auto* bar = m_root->addChild(create<ProgressBar>(plain(kRed)));
    bar->runAction(act::progress(0.8f, 20, 60));
    play(4);
    // 0.4 seconds lie in the second frame's span, 0.25 to 0.5, and half way through the bar's 0.8,
    // where it stands at 20 + 40 / 2 = 40.
    EXPECT_EQ(sprite->frame(), frames[1]);
    EXPECT_NEAR(bar->percent(), 40, 0.01);
    play(6);
    EXPECT_EQ(sprite->frame(), frames[2]);
    EXPECT_EQ(bar->percent(), 60);
}

TEST_F(StageDrawingTest, AnEmitterThrowsAtItsRateUntilItsTimeIsUpAndCanBeUsedAgain) {
    const RefPtr<ParticleEmitter> emitter = addEmitter(R"(
        <key>burst</key><integer>5</integer> <key>rate</key><real>25</real>
        <key>duration</key><real>0.5</real> <key>life</key><real>1</real>)");
    play(8);
    // In 0.5 seconds the rate gives 12.5, of which 12 are whole particles.
    EXPECT_EQ(emitter->particleCount(), 5 + 12);
    play(10);
    EXPECT_EQ(emitter->particleCount(), 0);

    emitter->removeFromParent();
    // Restarted off stage, the emitter begins anew once it is back; 0.1 seconds at 25 give 2 whole
    // particles besides the burst.
    emitter->restart();
    m_root->addChild(emitter);
    play(1);
    emitter->stop();
    play(2);
    EXPECT_EQ(emitter->particleCount(), 5 + 2);
}

TEST_F(StageDrawingTest, AnEffectIsReadOnceUntilItsFilesAreForgotten) {
    addEmitter("<key>burst</key><integer>3</integer>");
    addPlist("sparks.plist", "<key>picture</key><string>spark.png</string><key>burst</key><integer>7</integer>");
    // The file now says 7, but this emitter still gets the effect read before and keeps it through
    // forget().
    auto* again = m_root->addChild(create<ParticleEmitter>("sparks.plist"));
    ParticleEffects::sharedInstance().forget();
    auto* afresh = m_root->addChild(create<ParticleEmitter>("sparks.plist"));
    play(1);
    EXPECT_EQ(again->particleCount(), 3);
    EXPECT_EQ(afresh->particleCount(), 7);
}

TEST_F(StageDrawingTest, ParticlesFlyOnFromWhereTheyWereThrown) {
    ParticleEmitter* emitter = addEmitter(R"(
        <key>burst</key><integer>1</integer> <key>angle</key><real>90</real> <key>speed</key><real>100</real>
        <key>startColor</key><string>{255,0,0,255}</string> <key>endColor</key><string>{0,0,255,255}</string>)");
    emitter->setPosition({20, 10});
    play(1);
    emitter->setPosition({80, 10});
    play(5);
    // The particle has flown for the five later steps, 10 + 100 * 0.5 = 60, and is half way from
    // red to blue.
    EXPECT_THAT(pixel(20, 60), LooksLike(Color{128, 0, 128}));
    EXPECT_EQ(pixel(80, 60), kBlack);
}

}  // namespace
}  // namespace qan::test
