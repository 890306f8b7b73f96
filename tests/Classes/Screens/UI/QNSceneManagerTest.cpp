// What becomes of the pictures of what has left the stage, and how a screen waits for those it declares.

#include "UI/QNSceneManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "UI/QNSceneLayer.h"
#include "input/TouchDispatcher.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

constexpr char kClosedPicture[] = "images/summon/summon_beijing.jpg";
constexpr char kShownPicture[] = "images/fatehunt/fatehunt_bg.jpg";

/// A pop-up or a screen that shows one picture.
template <class Holder = Node>
Holder* showing(const char* picture) {
    auto* holder = create<Holder>();
    holder->addChild(create<Sprite>(picture));
    return holder;
}

// The weak pointers watch the textures without keeping them alive, so each turns false once the
// last holder lets go.
TEST(ForgottenPictures, WhatOnlyAClosedPopUpShowedGoesASecondLaterAndWhatIsStillShownStays) {
    HeadlessClient client;
    QNSceneLayer* screen = runningScreen();
    Node* closed = showing(kClosedPicture);
    screen->showPopLayer(showing(kShownPicture), false);
    screen->showPopLayer(closed, false);
    const WeakPtr<Texture> closedPicture = TextureCache::sharedInstance().texture(kClosedPicture);
    const WeakPtr<Texture> shownPicture = TextureCache::sharedInstance().texture(kShownPicture);
    // Two seconds outlast the delay after which forgotten pictures go, so a picture that is still
    // there is held by its pop-up and not by the delay.
    stepSeconds(2);
    ASSERT_TRUE(closedPicture) << "a pop-up that is shown keeps its pictures";

    screen->removePopLayer(closed);
    // Half a second after the closing is too early and one and a half is late enough, which
    // brackets the delay.
    stepSeconds(0.5f);
    EXPECT_TRUE(closedPicture) << "a pop-up's pictures stay a while, for whatever follows it";
    stepSeconds(1);
    EXPECT_FALSE(closedPicture);
    EXPECT_TRUE(shownPicture);
}

// replaceLayer drops the old screen at once, so its picture is gone after the next step. With a
// transition the old screen is still being drawn, so its picture must outlive that step and go
// once the transit is over.
TEST(ForgottenPictures, AScreenLeftAtOnceLetsGoOfItsPicturesBeforeTheNextIsDrawnAndOneLeftThroughATransitAfterIt) {
    HeadlessClient client;
    sceneManager().pushLayer(showing<QNSceneLayer>(kClosedPicture));
    stepSeconds(2);
    const WeakPtr<Texture> leftAtOnce = TextureCache::sharedInstance().texture(kClosedPicture);
    sceneManager().replaceLayer(showing<QNSceneLayer>(kShownPicture));
    stepFrames();
    EXPECT_FALSE(leftAtOnce);

    const WeakPtr<Texture> inTransit = TextureCache::sharedInstance().texture(kShownPicture);
    sceneManager().replaceLayerWithTransition(create<QNSceneLayer>());
    stepFrames();
    EXPECT_TRUE(inTransit) << "the transit still draws it";
    stepSeconds(2);
    EXPECT_FALSE(inTransit);
}

constexpr const char* kDeclaredPictures[] = {kShownPicture};
const QNScreenFrame kDeclaringFrame{.pictures = kDeclaredPictures};

class QNDeclaringScreen : public QNSceneLayer {
public:
    // The frame goes to the base constructor, so the pictures are held from the moment the screen
    // is created, before it is pushed.
    QNDeclaringScreen() : QNSceneLayer(kDeclaringFrame) {}
};

/// Steps frames until the screen runs, for as long as a decoding may take on a busy machine. False if it never ran.
bool runsSoon(const QNSceneLayer* screen) {
    // Decoding takes real time, so the limit is on the steady clock and not on stepped frames. The
    // pause of a millisecond leaves the processor to the decoding between frames.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (runningScreen() != screen && std::chrono::steady_clock::now() < giveUp) {
        stepFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks again, since the screen may come to run in the last step before the time is up.
    return runningScreen() == screen;
}

TEST(DeclaredPictures, AScreenIsShownOnlyOnceItsPicturesAreDecodedAndWhatIsAskedMeanwhileFollowsIt) {
    HeadlessClient client;
    QNSceneLayer* town = runningScreen();
    auto* declaring = create<QNDeclaringScreen>();
    Texture* picture = TextureCache::sharedInstance().texture(kShownPicture);
    ASSERT_TRUE(picture) << "the screen holds what it declares from the start";

    sceneManager().pushLayer(declaring);
    // Read in this order, since the decoding may end in between: a screen that runs must find its picture decoded.
    const bool running = runningScreen() == declaring;
    const bool decoded = picture->isDecoded();
    EXPECT_TRUE(!running || decoded) << "shown before its picture was decoded";
    EXPECT_TRUE(running || !TouchDispatcher::sharedInstance().isEnabled()) << "touches wait with the screen";
    auto* plain = create<QNSceneLayer>();
    // This screen declares no pictures and could be shown at once, but it must not overtake the
    // one that was pushed before it.
    sceneManager().pushLayer(plain);

    ASSERT_TRUE(runsSoon(plain));
    EXPECT_TRUE(picture->isDecoded());
    EXPECT_TRUE(TouchDispatcher::sharedInstance().isEnabled());
    stepFrames();
    // A late showing of the declaring screen would put it on top here. The pops then uncover the
    // screens in the reverse of the order in which they were asked for.
    ASSERT_EQ(runningScreen(), plain) << "the screen pushed later stays on top";
    sceneManager().popLayer();
    EXPECT_EQ(runningScreen(), declaring);
    sceneManager().popLayer();
    EXPECT_EQ(runningScreen(), town);
}

TEST(DeclaredPictures, AScreenWhosePicturesAreDecodedIsShownAtOnce) {
    HeadlessClient client;
    auto* first = create<QNDeclaringScreen>();
    sceneManager().pushLayer(first);
    ASSERT_TRUE(runsSoon(first));
    // Made while the first screen still runs, so the shared texture is held without a break and
    // stays decoded. The replacement then has nothing to wait for, which is why no frame is
    // stepped before the check.
    auto* second = create<QNDeclaringScreen>();
    sceneManager().replaceLayer(second);
    EXPECT_EQ(runningScreen(), second);
}

}  // namespace
}  // namespace qan::test
