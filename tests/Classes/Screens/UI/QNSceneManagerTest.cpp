// What becomes of the pictures of what has left the stage.

#include "UI/QNSceneManager.h"

#include <gtest/gtest.h>

#include "UI/QNSceneLayer.h"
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

TEST(ForgottenPictures, WhatOnlyAClosedPopUpShowedGoesASecondLaterAndWhatIsStillShownStays) {
    HeadlessClient client;
    QNSceneLayer* screen = runningScreen();
    Node* closed = showing(kClosedPicture);
    screen->showPopLayer(showing(kShownPicture), false);
    screen->showPopLayer(closed, false);
    const WeakPtr<Texture> closedPicture = TextureCache::sharedInstance().texture(kClosedPicture);
    const WeakPtr<Texture> shownPicture = TextureCache::sharedInstance().texture(kShownPicture);
    stepSeconds(2);
    ASSERT_TRUE(closedPicture) << "a pop-up that is shown keeps its pictures";

    screen->removePopLayer(closed);
    stepSeconds(0.5f);
    EXPECT_TRUE(closedPicture) << "a pop-up's pictures stay a while, for whatever follows it";
    stepSeconds(1);
    EXPECT_FALSE(closedPicture);
    EXPECT_TRUE(shownPicture);
}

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

}  // namespace
}  // namespace qan::test
