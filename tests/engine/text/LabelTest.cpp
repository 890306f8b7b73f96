/*
 * Draws labels and compares the box a label claims with the ink that reaches the surface. inkBox()
 * and boxOf() give the bounds of what the stage now draws, in any colour or in one. The counts
 * returned by render() tell whether labels share a draw call and whether the glyph atlas has gone
 * on to another texture. Where two ways of drawing must agree, a test keeps a copy of the surface
 * and demands the same bytes.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "io/Files.h"
#include "render/ShaderProgram.h"
#include "scene/Sprite.h"
#include "support/Paths.h"
#include "support/WidgetTest.h"
#include "text/BitmapLabel.h"
#include "text/CharMapLabel.h"
#include "text/FontFace.h"
#include "text/Fonts.h"
#include "text/GlyphAtlas.h"
#include "text/TextLabel.h"

namespace qan::test {
namespace {

using testing::HasSubstr;

// A bitmap font: right for BitmapLabel, and the wrong kind of file where a test hands it to
// TextLabel.
constexpr const char* kUiFont = "fonts/Font_UI.fnt";
constexpr const char* kLongText = "Feed your pets every day and they will grow strong enough for the arena.";

class LabelTest : public WidgetTest {
protected:
    // Grows outer by 3 on each side, as glyphs may reach a little past their box, and holds when
    // cutting inner to it changes nothing. Empty ink counts as not enclosed, so a label that draws
    // nothing does not pass for one that fits.
    static bool encloses(const Rect& outer, const Rect& inner) {
        constexpr float kOverhang = 3;
        const Rect grown{outer.origin - Vec2(kOverhang, kOverhang),
                         {outer.size.width + 2 * kOverhang, outer.size.height + 2 * kOverhang}};
        return !inner.isEmpty() && grown.intersection(inner) == inner;
    }
};

TEST_F(LabelTest, SizeIsRightAtOnceAndTheInkFillsIt) {
    for (Label* label : std::vector<RefPtr<Label>>{create<TextLabel>("", 30), create<BitmapLabel>("", kUiFont)}) {
        EXPECT_EQ(label->size(), Size());
        put(label, {480, 320});
        // The third text is not valid UTF-8: it has to draw something and come back from text()
        // unchanged.
        for (const char* text : {"Quiet gorge", "宠物", "bad \xFF\xE5 bytes", "two\nlines"}) {
            label->setText(text);
            const Rect box = label->worldBox();
            const Rect ink = inkBox();
            EXPECT_TRUE(encloses(box, ink)) << text;
            EXPECT_GT(ink.size.width, box.size.width - 10) << text;
            EXPECT_EQ(label->text(), text);
        }
        EXPECT_GT(label->measure("宠"), 1.5f * label->measure("?")) << "it must come from the fall-back face";
        label->removeFromParent();
    }
}

TEST_F(LabelTest, WrapsAndGrowsOrShrinksToStayInItsBox) {
    auto* label = put(create<TextLabel>(kLongText, 24), {480, 320});
    // A height of 0 sets no limit: the label keeps the full width and grows by whole lines.
    label->setBox({260, 0});
    EXPECT_GT(label->lineCount(), 2);
    EXPECT_EQ(label->size(), Size(260, label->lineCount() * label->lineHeight()));
    EXPECT_EQ(label->fitScale(), 1);
    EXPECT_TRUE(encloses(label->worldBox(), inkBox()));

    label->setBox({260, 50});
    EXPECT_TRUE(encloses(label->worldBox(), inkBox()));
    EXPECT_GT(label->fitScale(), 0.5f);
    label->setShrinkToFit(false);
    EXPECT_FALSE(encloses(label->worldBox(), inkBox()));

    label->setShrinkToFit(true);
    label->setText("Leaderboard");
    // The box is 20 narrower than the word but tall enough for a second line, so the label could
    // split the word if it chose to.
    label->setBox({label->measure("Leaderboard") - 20, 100});
    EXPECT_EQ(label->lineCount(), 1) << "a word shrinks rather than split";

    label->setBox({});
    label->setMaxWidth(100);
    EXPECT_EQ(label->size().width, 100);
    EXPECT_TRUE(encloses(label->worldBox(), inkBox()));
    label->setText("Go");
    EXPECT_EQ(label->fitScale(), 1);
}

TEST_F(LabelTest, AlignsInItsBox) {
    auto* label = put(create<TextLabel>("HH", 20), {480, 320});
    label->setBox({400, 200});
    const Vec2 topLeft = inkBox().origin;
    // How far the text can move: right by the unused width and down by the unused height, which is
    // negative as y points up. Centring takes half of it.
    const Vec2 spare{400 - label->measure("HH"), label->lineHeight() - 200};
    label->setAlignment(TextAlign::Center, VerticalAlign::Center);
    EXPECT_LT((inkBox().origin - topLeft - spare / 2).length(), 1.5f);
    label->setAlignment(TextAlign::Right, VerticalAlign::Bottom);
    EXPECT_LT((inkBox().origin - topLeft - spare).length(), 1.5f);
}

TEST_F(LabelTest, FiguresOfANumberStandEvenlyApart) {
    // The widths of the bare columns between neighbouring figures.
    const auto gapsIn = [this](const char* number) {
        auto* label = put(create<TextLabel>(number, 40), {480, 320});
        render();
        const Image image = surface().read();
        label->removeFromParent();
        std::vector<int> gaps;
        int lastInk = -1;
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < image.height() && !ink; ++y) ink = image.pixel(x, y).r > 100;
            // A gap is noted when ink resumes: with ink in column 10 and next in 13, it is 13 - 10
            // - 1 = 2.
            if (ink && lastInk >= 0 && x > lastInk + 1) gaps.push_back(x - lastInk - 1);
            if (ink) lastInk = x;
        }
        return gaps;
    };
    // The face draws a 4 with wide room on both sides and a 1 with almost none; neither may open a hole in a number.
    for (const char* number : {"2541", "144", "3040", "7454"}) {
        const std::vector<int> gaps = gapsIn(number);
        // A different count means figures that touch or are broken, and the spread below would
        // then compare the wrong gaps.
        ASSERT_EQ(gaps.size(), std::strlen(number) - 1) << number;
        EXPECT_LE(std::ranges::max(gaps) - std::ranges::min(gaps), 1) << number;
    }
    auto* label = put(create<TextLabel>("2541", 40), {480, 320});
    EXPECT_FLOAT_EQ(label->size().width, label->measure("2541"));
    EXPECT_LT(label->measure("2541"),
              label->measure("2") + label->measure("5") + label->measure("4") + label->measure("1"));
}

TEST_F(LabelTest, OutlineAndShadowKeepTheirColoursAndFadeWithTheText) {
    auto* label = put(create<TextLabel>("H", 80), {480, 320});
    render();
    label->setColor(kGreen);
    const Rect letter = boxOf(kGreen);
    label->setOutline(TextOutline{4, kRed});
    label->setShadow(TextShadow{{20, -20}, kBlue});
    const Rect outline = boxOf(kRed);
    EXPECT_EQ(boxOf(kGreen), letter);
    EXPECT_NEAR(outline.size.width, letter.size.width + 8, 1);
    // The shadow is cast by the outline as well as the letter, so its right edge lies 20 past the
    // outline's.
    EXPECT_EQ(boxOf(kBlue).maxX(), outline.maxX() + 20);
    label->setOpacity(0);
    EXPECT_TRUE(inkBox().isEmpty());
}

TEST_F(LabelTest, IsAsSharpInALargeWindowAsTextOfThatSize) {
    auto* label = put(create<TextLabel>("Sharp 宠", 48), {200, 200});
    label->setAnchor({0, 1});
    render();
    const Image large = surface().read();

    label->setFontSize(24);
    label->setPosition({100.1f, 100.1f});
    // Draws size 24 at the plain scale first, so glyphs of that size exist and must not be
    // stretched for the next draw.
    render();
    Renderer renderer;
    // Half the window at a scale of 2 puts size 24 at 48 pixels and 100.1 at 200.2; equal bytes
    // mean the text settles on pixel 200.
    renderer.begin({kWindow * 0.5f, 2});
    m_stage.visit(renderer, {});
    renderer.submit({0, 0, large.width(), large.height()});
    EXPECT_TRUE(std::ranges::equal(surface().read().bytes(), large.bytes()));
}

TEST_F(LabelTest, LabelsShareOneBatchAndOutliveAFullAtlas) {
    auto* first = put(create<TextLabel>("first", 20), {100, 100});
    const Rect ink = inkBox();
    auto* second = put(create<TextLabel>("宠物 second", 40), {400, 300});
    second->setOutline(TextOutline{});
    EXPECT_EQ(render().drawCalls, 1);

    second->setText("WM");
    for (float size = 300; size < 310; ++size) {
        second->setFontSize(size);
        render();
    }
    EXPECT_GT(render().textures, 1) << "the atlas should have filled up";
    second->removeFromParent();
    EXPECT_EQ(inkBox(), ink);
    first->setColor({254, 254, 254});
    EXPECT_NEAR(inkBox().size.width, ink.size.width, 1);
}

TEST_F(LabelTest, GlyphPagesKeepNoCopyAndDrawTheirGlyphsAgainAfterALostContext) {
    auto* name = put(create<TextLabel>("Quiet gorge 宠物", 30), {300, 200});
    name->setOutline(TextOutline{2, kBlack});
    // Glyphs this large fill a page and start another, while the name stays on the first.
    auto* filler = put(create<TextLabel>("WM", 300), {480, 420});
    for (float size = 300; size < 310; ++size) {
        filler->setFontSize(size);
        render();
    }
    ASSERT_GT(render().textures, 1);
    const Image before = surface().read();

    const auto face = Fonts::sharedInstance().face(kDefaultFontFile);
    // Asks for a glyph in a size neither label here uses, so its pixels are new to the page.
    const RefPtr<Texture> page = GlyphAtlas::sharedInstance().glyph(face, U'Q', {.size = 17.5f}).page;
    EXPECT_GT(page->heldBytes(), 0u) << "a new glyph waits for the page to be drawn";
    render();
    EXPECT_EQ(page->heldBytes(), 0u);

    // The new context has none of the old textures and the pages kept no copy, so the glyphs have
    // to be drawn again.
    surface().replaceContext();
    render();
    EXPECT_TRUE(std::ranges::equal(surface().read().bytes(), before.bytes()));
}

TEST_F(LabelTest, TextOverPicturesLooksAsItDoesDrawnACallATexture) {
    // The standard shader's own source, given as another: its shapes then share a call only with those of their
    // texture.
    auto* oneTexture = create<ShaderProgram>(
        "uniform sampler2D u_texture; varying vec4 v_fragmentColor; varying vec2 v_texCoord;"
        "void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }");
    // The board is partly clear, so a wrong order or blend would show in the bytes compared below.
    Image stripes(8, 8, kBlue.withAlpha(200));
    stripes.paste(0, 0, Image(8, 3, Color{250, 180, 60, 255}));
    std::vector<Node*> drawn;
    for (int row = 0; row < 4; ++row) {
        const float y = 100 + row * 110;
        auto* board = put(create<Sprite>(create<Texture>(stripes)), {480, y});
        board->setSize({700, 90});
        auto* name = put(create<TextLabel>(row % 2 ? "宠物 Pet 144" : "Quiet gorge 2541", 30 + row * 4), {400, y});
        name->setOutline(TextOutline{2, kBlack});
        name->setColor(kYellow);
        auto* note = put(create<TextLabel>("Lv. 宠 12", 20), {700, y + 10});
        note->setShadow(TextShadow{});
        drawn.insert(drawn.end(), {board, name, note});
    }
    const RenderStatistics merged = render();
    const Image together = surface().read();
    for (Node* node : drawn) node->setShader(oneTexture);
    const RenderStatistics apart = render();
    EXPECT_LT(merged.drawCalls, apart.drawCalls);
    EXPECT_TRUE(std::ranges::equal(surface().read().bytes(), together.bytes()));
}

TEST_F(LabelTest, CharMapCutsCellsAndSpacesThem) {
    const TempDir folder;
    Image strip(20, 20, kRed);  // '0' red and '1' green above, '2' blue below
    strip.paste(10, 0, Image(10, 10, kGreen));
    strip.paste(0, 10, Image(10, 10, kBlue));
    const std::string file = folder.path() / "digits.png";
    ASSERT_TRUE(strip.savePng(file));

    // The cells count from '0' in rows of two. '-' lies before the first and '9' past the last, so
    // they draw nothing yet take up their width.
    auto* label = put(create<CharMapLabel>("21-9", file, Size(10, 10), '0', -4), {100, 100});
    // Four cells of 10 with three gaps of -4 make 28.
    EXPECT_EQ(label->size(), Size(28, 10));
    // The '1' starts at 106 and covers the last 4 columns of the '2'.
    EXPECT_EQ(boxOf(kBlue), Rect(100, 100, 6, 10));
    EXPECT_EQ(boxOf(kGreen), Rect(106, 100, 10, 10));
    EXPECT_EQ(inkBox(), Rect(100, 100, 16, 10));
}

TEST_F(LabelTest, BadFontsAreReportedOnce) {
    EXPECT_EQ(create<BitmapLabel>("a", "fonts/text.ttf"), nullptr);
    const Size standard = create<TextLabel>("text", 20)->size();
    // A font file of the wrong kind gives way to the standard face, and the second try adds no
    // further error.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(create<TextLabel>("text", 20, kUiFont)->size(), standard);
    EXPECT_THAT(m_errors.take(), testing::ElementsAre(HasSubstr("text.ttf"), HasSubstr(kUiFont)));
}

TEST_F(LabelTest, AFaceReadsItsFileWhereItLies) {
    // The fall-back face is megabytes, of which a chat shows a few glyphs: a copy of the file would hold it all.
    TempDir folder;
    const std::string file = (folder.path() / "face.ttf").string();
    // The copy has a path of its own, so finding it among the maps cannot be due to another use of
    // the fall-back face.
    std::filesystem::copy_file(*Files::sharedInstance().resolve(kFallbackFontFile), file);
    const auto face = Fonts::sharedInstance().face(file);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->advance(U'宠'));
    // Linux lists here the files mapped into the process, so the path shows that the face maps its
    // file rather than holding a copy.
    std::ifstream maps("/proc/self/maps");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(maps), {}), HasSubstr(file));
}

}  // namespace
}  // namespace qan::test
