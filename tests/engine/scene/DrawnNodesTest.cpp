/*
 * Renders small node trees onto a test surface and compares single pixels, often one step either
 * side of an expected edge, so that an error of one pixel fails. Pixels count from the bottom
 * left. The drawing tests hang nodes under m_root, and a change shows in pixel() only after
 * another render. The parallax test draws nothing and checks positions alone.
 */
#include "scene/ClipNode.h"
#include "scene/DrawNode.h"
#include "scene/GradientLayer.h"
#include "scene/NineSlice.h"
#include "scene/Parallax.h"
#include "scene/ProgressBar.h"
#include "scene/RenderTexture.h"
#include "support/DrawingTest.h"

namespace qan::test {
namespace {

using DrawnNodesTest = DrawingTest;

TEST_F(DrawnNodesTest, ASpriteIsUprightAboutItsCentreAndFlipsInPlace) {
    auto* sprite = m_root->addChild(create<Sprite>(create<Texture>(quarters())));
    sprite->setPosition({50, 50});
    // In the last case the flip puts yellow at the bottom left, and the clockwise quarter turn
    // carries it to the top left.
    const struct {
        bool flipX, flipY;
        float rotation;
        Color topLeft;
    } cases[] = {{false, false, 0, kRed},
                 {true, false, 0, kGreen},
                 {false, true, 0, kBlue},
                 {true, true, 0, kYellow},
                 {true, false, 90, kYellow}};
    for (const auto& [flipX, flipY, rotation, topLeft] : cases) {
        sprite->setFlipX(flipX);
        sprite->setFlipY(flipY);
        sprite->setRotation(rotation);
        render();
        EXPECT_EQ(pixel(40, 59), topLeft);
        EXPECT_EQ(pixel(39, 59), kBlack);
    }
}

TEST_F(DrawnNodesTest, ANineSliceKeepsItsBordersAndShrinksThemOnlyWhenItMust) {
    Image picture(20, 20, kRed);
    picture.paste(2, 4, Image(12, 8, kBlue));
    // Each inset reaches one pixel past a red margin of 2, 4, 6 or 8 into the blue, so the margins
    // lie in the unstretched borders.
    auto* frame = create<SpriteFrame>(create<Texture>(picture), Rect{0, 0, 20, 20}, Insets{3, 5, 7, 9});
    auto* board = place(create<NineSlice>(frame), {0, 0, 100, 100});
    render();
    for (const auto& [x, y] : {std::pair{1, 50}, {50, 96}, {94, 50}, {50, 7}}) EXPECT_EQ(pixel(x, y), kRed) << x;
    for (const auto& [x, y] : {std::pair{2, 50}, {50, 95}, {93, 50}, {50, 8}}) EXPECT_EQ(pixel(x, y), kBlue) << x;

    // Side borders of 3 and 7 do not fit into 5, so they have to shrink.
    board->setSize({5, 100});
    render();
    EXPECT_EQ(pixel(4, 50), kRed);
    EXPECT_EQ(pixel(5, 50), kBlack);
}

TEST_F(DrawnNodesTest, ClipsNestAndTheOuterOneHoldsAfterTheInnerEnds) {
    const auto clipTo = [](Node* parent, Vec2 center, Size size) {
        auto* clip = parent->addChild(create<ClipNode>());
        clip->setPosition(center);
        clip->SetClipSize(size);
        return clip;
    };
    m_root->setScale(2);
    ClipNode* outer = clipTo(m_root, {25, 25}, {30, 30});  // 20 to 80 on the surface
    // The inner clip spans 70 to 90 on the surface, and the outer one cuts it at 80.
    place(create<ColorLayer>(kRed), {-100, -100, 200, 200}, clipTo(outer, {15, 0}, {10, 10}));
    place(create<ColorLayer>(kGreen), {-100, -100, 200, 90}, outer);
    place(create<ColorLayer>(kBlue), {0, 0, 5, 5});
    render();
    EXPECT_EQ(pixel(70, 59), kRed);
    EXPECT_EQ(pixel(69, 59), kBlack);
    EXPECT_EQ(pixel(80, 59), kBlack);
    EXPECT_EQ(pixel(20, 20), kGreen);
    EXPECT_EQ(pixel(20, 19), kBlack);
    EXPECT_EQ(pixel(5, 5), kBlue);
}

TEST_F(DrawnNodesTest, AProgressBarCutsItsPictureRatherThanSqueezingIt) {
    auto* bar = place(create<ProgressBar>(create<Texture>(quarters())), {0, 0, 100, 20});
    bar->setPercent(40);
    render();
    // A picture squeezed into 40 pixels would show its green right half here.
    EXPECT_EQ(pixel(39, 15), kRed);
    EXPECT_EQ(pixel(40, 15), kBlack);

    for (const auto& [given, kept] : {std::pair{140.0f, 100.0f}, {-5, 0}, {std::nanf(""), 0}}) {
        bar->setPercent(given);
        EXPECT_EQ(bar->percent(), kept);
    }
}

TEST_F(DrawnNodesTest, AGradientRunsAlongItsDirection) {
    auto* gradient = place(create<GradientLayer>(kRed, kBlue), {0, 0, 100, 100});
    render();
    EXPECT_THAT(pixel(20, 99), LooksLike(kRed));
    EXPECT_THAT(pixel(20, 0), LooksLike(kBlue));
    gradient->setDirection({3, 0});
    render();
    // The direction's length of 3 does not matter: the middle of pixel 25 is 0.255 of the way
    // across, which leaves 255 * 0.745 = 190 of red.
    EXPECT_THAT(pixel(25, 10), LooksLike(Color{190, 0, 65}));
}

TEST_F(DrawnNodesTest, APolygonIsFilledAndItsBorderCoversEachCornerOnce) {
    auto* node = m_root->addChild(create<DrawNode>());
    node->drawPolygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}}, kBlue, 2, kRed.withAlpha(128));
    render();
    EXPECT_EQ(pixel(30, 70), kBlue);
    EXPECT_EQ(pixel(70, 30), kBlue);
    // Where two border pieces overlapped, the half-clear red would be laid twice and come out near
    // 192.
    EXPECT_THAT(pixel(18, 19), LooksLike(Color{128, 0, 0}));
    EXPECT_EQ(pixel(17, 50), kBlack);
}

TEST_F(DrawnNodesTest, ARenderTextureKeepsAnUprightPictureWithAHoleErasedInIt) {
    auto* holder = create<Node>();
    auto* hole = place(create<ColorLayer>(kBlack), {10, 60, 20, 20}, holder);
    hole->setBlendMode(BlendMode::Erase);
    auto* clip = holder->addChild(create<ClipNode>());
    clip->SetClipSize({20, 20});
    place(create<ColorLayer>(kRed), {0, 0, 100, 100}, clip);
    place(create<RenderTexture>(Size{}), {0, 0, 100, 100})->capture(holder, kBlack.withAlpha(153));
    // Moving the hole after the capture must not alter the picture already taken.
    hole->setPosition({50, 0});

    m_surface.render(*m_root, kWhite);
    EXPECT_EQ(pixel(20, 70), kWhite);
    EXPECT_EQ(pixel(5, 5), kRed);
    // Black at 153 of 255 over white leaves 255 * 0.4 = 102. An upside-down picture would have its
    // hole here.
    EXPECT_THAT(pixel(20, 30), LooksLike(Color{102, 102, 102}));
}

TEST(ParallaxTest, LayersMoveByTheirRatioUntilTheyAreRemoved) {
    auto* parallax = create<Parallax>();
    auto* sky = create<Node>();
    parallax->addLayer(sky, 0, {0.5f, 0}, {10, 20});
    parallax->setPosition({-200, 30});
    // The layer stands at its offset plus its ratio of the parent's position: 10 + 0.5 * -200 =
    // -90, and 20 + 0 * 30 = 20.
    EXPECT_EQ(sky->toWorld({}), Vec2(-90, 20));

    sky->removeFromParent();
    const Vec2 left = sky->position();
    parallax->setPosition({0, 0});
    EXPECT_EQ(sky->position(), left);
}

}  // namespace
}  // namespace qan::test
