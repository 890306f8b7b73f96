/*
 * Draws small scenes onto a test surface and checks the pixels together with the number of draw
 * calls. The calls show that shapes are merged where they may be, the pixels that merging,
 * splitting and blending leave the picture right. Most tests place sprites with textures of one
 * colour, so that one pixel tells which texture was read. Later tests change textures after their
 * upload or replace the graphics context, after which the same scene must look the same. Node
 * coordinates count y upwards, image rows downwards.
 */
#include <random>

#include "render/ShaderProgram.h"
#include "scene/ColorLayer.h"
#include "scene/RenderTexture.h"
#include "support/DrawingTest.h"
#include "support/LoggedErrors.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using RendererTest = DrawingTest;

// Ignores the texture, so the red drawn shows directly which uniform value the call used.
constexpr const char* kRedLevelShader = "uniform float u_red; void main() { gl_FragColor = vec4(u_red, 0, 0, 1); }";

ShaderProgram* redLevel(float level) {
    // A new program each time: sprites that share a call do so because source and uniforms are
    // equal, not because the object is the same.
    auto* shader = create<ShaderProgram>(kRedLevelShader);
    shader->setUniform("u_red", level);
    return shader;
}

TEST_F(RendererTest, BlendsTintAndOpacityWithTheTexturesAlpha) {
    const struct {
        BlendMode blend;
        Color texture;
        Color tint;
        Color expected;
    } cases[] = {
        {BlendMode::Normal, kWhite, kGreen, kGreen},
        {BlendMode::Normal, kRed.withAlpha(128), kWhite, {128, 0, 100}},
        {BlendMode::Normal, kRed.withAlpha(128), kWhite.withAlpha(128), {64, 0, 150}},
        {BlendMode::Additive, kRed.withAlpha(128), kWhite.withAlpha(128), {64, 0, 200}},
    };
    for (const auto& [blend, texture, tint, expected] : cases) {
        m_root->removeAllChildren();
        auto* sprite = place(create<Sprite>(plain(texture)), {0, 0, 10, 10});
        sprite->setBlendMode(blend);
        sprite->setColor(tint);
        // The tint's alpha takes effect as the sprite's opacity. In the third case 128 * 128 / 255
        // gives an alpha of 64, so red is 64 and the blue behind it keeps 200 * (1 - 64 / 255) =
        // 150. Additive blending leaves all 200.
        sprite->setOpacity(tint.a);
        m_surface.render(*m_root, {0, 0, 200});
        EXPECT_THAT(pixel(5, 5), LooksLike(expected));
    }
}

TEST_F(RendererTest, AnOpaqueFileStillFades) {
    addFile("red.png", Image(4, 4, kRed));
    place(create<Sprite>("red.png"), {0, 0, 10, 10});
    place(create<Sprite>("red.png"), {20, 0, 10, 10})->setOpacity(128);
    m_surface.render(*m_root, kBlue);
    EXPECT_EQ(pixel(5, 5), kRed);
    // Red at 128 leaves 255 - 128 = 127 of the blue behind it.
    EXPECT_THAT(pixel(25, 5), LooksLike(Color{128, 0, 127}));
}

TEST_F(RendererTest, AListOfPicturesAndTextCostsOneDrawCallAndRowsOffScreenCostNothing) {
    Texture* sheet = plain(kBlue);
    Texture* glyphs = plain(kWhite);
    // Twenty rows, of which the surface, 100 high, shows ten. At four sprites a row that makes the
    // 40 quads expected below.
    for (int y = 0; y < 200; y += 10) {
        place(create<Sprite>(sheet), {0, y, 100, 10});
        place(create<Sprite>(glyphs), {10, y + 2, 40, 6});
        place(create<Sprite>(sheet), {40, y + 2, 20, 6});
        place(create<Sprite>(glyphs), {45, y + 2, 5, 6});
    }
    const RenderStatistics statistics = render();
    EXPECT_EQ(statistics.drawCalls, 1);
    EXPECT_EQ(statistics.textures, 2);
    EXPECT_EQ(statistics.quads, 40);
    // The three samples lie on overlapping sprites of alternating textures, so the single call
    // must still keep the order in which they were placed.
    EXPECT_EQ(pixel(30, 5), kWhite);
    EXPECT_EQ(pixel(42, 5), kBlue);
    EXPECT_EQ(pixel(47, 5), kWhite);
}

TEST_F(RendererTest, MergingBatchesNeverChangesThePicture) {
    // More textures than a draw call reads, and plain colour beside them.
    const Color colors[] = {kRed, kGreen, kBlue, kYellow, kWhite, {0, 128, 255}, {90, 40, 10}};
    std::vector<Texture*> textures;
    for (const Color color : colors) textures.push_back(plain(color));
    // The last kind has no texture and is drawn as a ColorLayer in the last colour.
    textures.back() = nullptr;
    // A fixed seed, and an engine whose numbers the standard defines, give the same shapes on
    // every run and platform.
    std::mt19937 random(7);
    Image expected(100, 100, kBlack);
    constexpr int kShapes = 300;
    for (int shape = 0; shape < kShapes; ++shape) {
        const std::size_t kind = random() % std::size(colors);
        const int side = 2 + random() % 14;
        const int x = random() % (101 - side);
        const int y = random() % (101 - side);
        Node* drawn = textures[kind] ? static_cast<Node*>(create<Sprite>(textures[kind]))
                                     : create<ColorLayer>(colors[kind], Size{});
        place(drawn, {x, y, side, side});
        // Image rows count from the top: a square of side 5 at y 10 starts at row 100 - 10 - 5 =
        // 85.
        expected.paste(x, 100 - y - side, Image(side, side, colors[kind]));
    }
    // Without this bound the test would also pass if nothing were merged. For 300 shapes it asks
    // for fewer than 60 calls.
    EXPECT_LT(render().drawCalls, kShapes / 5);
    // Opaque shapes on whole pixels leave nothing to round, so the bytes can be compared exactly.
    EXPECT_TRUE(std::ranges::equal(m_surface.read().bytes(), expected.bytes()));
}

TEST_F(RendererTest, ACallReadsAFewTexturesAndAnotherShaderNoneButItsOwn) {
    const int kinds = static_cast<int>(DrawList::kTextureSlots) + 1;
    // Neighbours differ in colour, so a sprite that read the wrong slot next to its own would
    // show.
    const auto colorOf = [](int kind) { return kind % 2 ? kRed : kGreen; };
    for (int kind = 0; kind < kinds; ++kind) place(create<Sprite>(plain(colorOf(kind))), {kind * 10, 0, 10, 10});
    EXPECT_EQ(render().drawCalls, 2) << "the texture past the slots opens a call";
    for (int kind = 0; kind < kinds; ++kind) EXPECT_EQ(pixel(kind * 10 + 5, 5), colorOf(kind)) << kind;

    m_root->removeAllChildren();
    Texture* texture = plain(kWhite);
    place(create<Sprite>(texture), {0, 0, 10, 10})->setShader(redLevel(1));
    place(create<Sprite>(plain(kGreen)), {10, 0, 10, 10})->setShader(redLevel(1));
    place(create<Sprite>(texture), {20, 0, 10, 10})->setShader(redLevel(1));
    // The first and third sprite share shader and texture and meet in one call, since the second
    // overlaps neither. The second needs its own call for its texture, although the shader never
    // reads it.
    EXPECT_EQ(render().drawCalls, 2);
    EXPECT_EQ(pixel(15, 5), kRed);
}

TEST_F(RendererTest, AnyTintedOrFadedShapeTintsItsWholeCall) {
    // Four pictures in two calls of two textures each; one of the four is tinted or faded, wherever it falls.
    const Color tints[] = {kRed, kWhite.withAlpha(128)};
    for (int tinted = 0; tinted < 4; ++tinted) {
        for (const Color tint : tints) {
            m_root->removeAllChildren();
            for (int index = 0; index < 4; ++index) {
                auto* sprite = place(create<Sprite>(plain(kWhite)), {index * 10, 0, 10, 10});
                // A new texture for every sprite keeps the split at two calls; only the chosen
                // sprite goes on to be tinted.
                if (index != tinted) continue;
                sprite->setColor(tint);
                sprite->setOpacity(tint.a);
            }
            ASSERT_EQ(m_surface.render(*m_root, kBlack).drawCalls, 2);
            for (int index = 0; index < 4; ++index) {
                // On black, fading scales the colour: white at opacity 128 shows as 128 in each
                // channel, while red at 255 stays as it is.
                const Color expected = index == tinted ? tint * Color{tint.a, tint.a, tint.a} : kWhite;
                EXPECT_THAT(pixel(index * 10 + 5, 5), LooksLike(expected)) << tinted << " " << index;
            }
        }
    }
}

TEST_F(RendererTest, DrawsMoreQuadsThanOneCallCanIndex) {
    struct Crowd : Node {
        void draw(Renderer& renderer, const Transform& toWorld) override {
            // Four corners each make 68000 vertices, more than the 65536 that 16-bit indices
            // reach. That is 16384 quads to a call, so 17000 need two.
            std::vector<Quad> quads(17000, {{0, 0, 1, 1}, {}, kRed});
            // Only the last quad lies here, so the pixel below shows that the second call was
            // drawn with the right vertices.
            quads.back().area = {50, 50, 2, 2};
            renderer.draw({}, toWorld, quads);
        }
    };
    m_root->addChild(create<Crowd>());
    EXPECT_EQ(render().drawCalls, 2);
    EXPECT_EQ(pixel(51, 51), kRed);
}

TEST_F(RendererTest, ShadersShareADrawCallOnlyWhenTheirUniformsAgree) {
    Texture* texture = plain(kWhite);
    place(create<Sprite>(texture), {0, 0, 10, 10})->setShader(redLevel(1));
    place(create<Sprite>(texture), {10, 0, 10, 10})->setShader(redLevel(0.5f));
    place(create<Sprite>(texture), {20, 0, 10, 10})->setShader(redLevel(1));
    place(create<Sprite>(texture), {30, 0, 10, 10});
    // The first and third agree on 1 and share a call across the second. The second, with 0.5, and
    // the sprite without a shader take one each.
    EXPECT_EQ(render().drawCalls, 3);
    EXPECT_THAT(pixel(15, 5), LooksLike(Color{128, 0, 0}));
    EXPECT_EQ(pixel(25, 5), kRed);
    EXPECT_EQ(pixel(35, 5), kWhite);
}

TEST_F(RendererTest, ABrokenShaderIsReportedOnceAndDrawsPlainly) {
    LoggedErrors errors;
    place(create<Sprite>(plain(kGreen)), {0, 0, 10, 10})->setShader(create<ShaderProgram>(""));
    render();
    EXPECT_EQ(pixel(5, 5), kGreen);
    EXPECT_FALSE(errors.take().empty());
    // The failure is remembered: a second frame neither tries nor reports again.
    render();
    EXPECT_TRUE(errors.take().empty());
}

TEST_F(RendererTest, PatchesReachATextureThatIsAlreadyUploaded) {
    auto* atlas = create<Texture>(Image(20, 20, kRed));
    place(create<Sprite>(atlas), {0, 0, 20, 20});
    render();
    // Two patches before one render, so the second must not push out the first. Rows count from
    // the top: rows 15 to 19 of 20 show at y 0 to 4, and rows 2 to 6 at y 13 to 17.
    atlas->update(10, 15, Image(5, 5, kBlue));
    atlas->update(0, 2, Image(5, 5, kGreen));
    render();
    EXPECT_EQ(pixel(12, 2), kBlue);
    EXPECT_EQ(pixel(2, 15), kGreen);
    EXPECT_EQ(pixel(12, 10), kRed);
}

TEST_F(RendererTest, ATextureThatKeepsNoPixelsHoldsEachPatchOnlyUntilItIsSentAndIsPaintedAgainAfterALostContext) {
    std::vector<std::pair<Vec2, Color>> squares{{{0, 0}, kRed}};
    int paintings = 0;
    // The painter reads squares by reference, so a later painting includes what was added since.
    auto* page = create<Texture>(20, 20, [&](Texture& texture) {
        ++paintings;
        for (const auto& [corner, color] : squares) {
            texture.update(static_cast<int>(corner.x), static_cast<int>(corner.y), Image(5, 5, color));
        }
    });
    place(create<Sprite>(page), {0, 0, 20, 20});
    render();
    // The square goes into the list as well as the texture: the patch serves the current context,
    // the list a later painting.
    squares.emplace_back(Vec2{10, 15}, kBlue);
    page->update(10, 15, Image(5, 5, kBlue));
    // Exactly the one patch is held, not the whole 20 by 20 page.
    EXPECT_EQ(page->heldBytes(), 5u * 5 * Image::kBytesPerPixel);
    render();
    EXPECT_EQ(page->heldBytes(), 0u);
    // The patch was sent on its own, without painting the page again.
    EXPECT_EQ(paintings, 1);
    const Image before = m_surface.read();
    EXPECT_EQ(pixel(2, 17), kRed);
    EXPECT_EQ(pixel(12, 2), kBlue);
    // The pixel at 50, 50 is outside the sprite and shows the background, so the unpainted part of
    // the page has to be transparent.
    EXPECT_EQ(pixel(12, 10), pixel(50, 50)) << "the rest of it must be clear";

    // The new context has none of the uploaded textures, so the page can come only from its
    // painter.
    m_surface.replaceContext();
    render();
    EXPECT_EQ(paintings, 2);
    EXPECT_TRUE(std::ranges::equal(m_surface.read().bytes(), before.bytes()));
}

TEST_F(RendererTest, EverythingComesBackAfterALostContext) {
    addFile("quarters.png", quarters());
    place(create<Sprite>("quarters.png"), {0, 0, 20, 20});
    place(create<Sprite>(plain(kGreen)), {20, 0, 20, 20});
    place(create<Sprite>(plain(kWhite)), {40, 0, 20, 20})->setShader(redLevel(1));
    // Its content was drawn once by capture and exists in no file. Nothing captures again after
    // the loss, so the render texture has to restore it itself.
    place(create<RenderTexture>(Size{}), {60, 0, 20, 20})->capture(create<ColorLayer>(kBlue, Size{20, 20}));
    render();
    const Image before = m_surface.read();
    ASSERT_EQ(pixel(70, 10), kBlue);

    m_surface.replaceContext();
    render();
    EXPECT_TRUE(std::ranges::equal(m_surface.read().bytes(), before.bytes()));
}

}  // namespace
}  // namespace qan::test
