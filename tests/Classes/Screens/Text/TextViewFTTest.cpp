/*
 * Checks the text view from its settings to its pixels. The Prepare_ calls describe the text,
 * Make() lays it out and paints it into a sprite, and ChangeText() swaps the text and redraws in
 * one call. Some tests go below the view and use FTH::layOut() and FTH::paint() directly, to
 * compare single pixels or whole pictures. All of them need the shared font that SetUp() loads.
 */
#include "Text/TextViewFT.h"

#include <random>

#include "Text/FTH_Painter.h"
#include "Text/GlobalFreeType.h"
#include "UI/QNSceneLayer.h"
#include "scene/Sprite.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

class TextView : public Journey {
protected:
    void SetUp() override {
        m_screen = &launchBlankScreen();
        // Loaded anew for each test, since one of them leaves the shared font unusable. The tests
        // use the face without checking it, so a failure has to stop them here.
        ASSERT_EQ(GlobalFreeType::getInstance().InitFreeTypeHelper(), 0);
    }

    // The view hangs from its top left corner and belongs to the screen. Nothing is drawn until
    // the caller calls Make().
    TextViewFT& view(const std::string& text, Vec2 topLeft = {}) {
        auto* made = m_screen->addChild(create<TextViewFT>());
        made->Prepare_Text(text);
        made->setAnchorPoint({0, 1});
        made->setPosition(topLeft);
        return *made;
    }

    // Lays the text out without a cache, so each glyph is drawn afresh.
    static Image picture(std::u32string_view codes, const FTH::FTH_TextDefine& define) {
        return FTH::paint(FTH::layOut(*GlobalFreeType::getInstance().face(), codes, define).value(), define);
    }

    QNSceneLayer* m_screen = nullptr;
};

TEST_F(TextView, BreaksRowsAtLineFeedsAndAtItsWidth) {
    TextViewFT& broken = view("ab\ncd", {100, 500});
    ASSERT_EQ(broken.Make(), TextViewFT::kMade);
    const FTH::FTH_TextTexture& measures = broken.GetTextTexture();
    // Two rows and the gap of 2 between them.
    EXPECT_EQ(broken.size().height, 2 * measures.lineHeight + 2);
    EXPECT_EQ(broken.GetRenderSprite()->worldBox().origin, Vec2(100, 500 - broken.size().height));
    // The end is on the second row's baseline: one row, the gap and the ascender below the top.
    EXPECT_EQ(broken.GetTextEndWorldPosition(),
              Vec2(100.0f + measures.endX, 500.0f - measures.lineHeight - 2 - measures.ascender));

    TextViewFT& wrapped = view("宠物宠物宠物宠物宠物宠物");
    wrapped.Prepare_LineMaxWidth(110);
    wrapped.Make();
    EXPECT_EQ(wrapped.GetTextTexture().rows, 3);
    EXPECT_LE(wrapped.size().width, 110);
    wrapped.Prepare_LineMaxRows(2);
    wrapped.Make();
    EXPECT_EQ(wrapped.GetTextTexture().rows, 2);

    // On a single row, only the very last character may overhang.
    wrapped.Prepare_LineMaxRows(1);
    wrapped.Make();
    EXPECT_LE(wrapped.size().width, 110);
    wrapped.ChangeText("宠物宠物宠物");
    // With six characters, the one that crosses the limit is also the last, so it is kept whole.
    // In the longer text above it was not the last and had to go.
    EXPECT_GT(wrapped.size().width, 110);
}

TEST_F(TextView, StrokeAndIndentationTakeRoom) {
    TextViewFT& line = view("宠物宠物宠物");
    line.Make();
    const Size plain = line.size();
    line.Prepare_Stroke(2, kBlack, 255);
    line.Make();
    // A stroke of 2 widens each of the six characters by 2 on both sides, 24 in all, but the row's
    // height only once by 4. The tolerance covers rounding.
    EXPECT_NEAR(line.size().width, plain.width + 6 * 4, 1);
    EXPECT_EQ(line.size().height, plain.height + 4);

    // The stroke has to go again, so that the indentation can be measured against the plain width.
    line.Prepare_StrokeSize(0);
    line.Prepare_Indentation(TextViewFT::IndentationType::Pixels, 30);
    line.Make();
    EXPECT_EQ(line.size().width, plain.width + 30);
    line.ChangeText("宠");
    EXPECT_EQ(line.GetTextTexture().indentation, 0);
}

TEST_F(TextView, AFailureKeepsThePictureAndAnEmptyTextClearsIt) {
    TextViewFT& line = view("hello");
    line.Make();
    // Holding a reference keeps the sprite alive. Otherwise a new sprite could get the same
    // address and the comparison below would prove nothing.
    const RefPtr<Sprite> shown = line.GetRenderSprite();
    // Changing to the same text is refused with a status other than 0.
    EXPECT_NE(line.ChangeText("hello"), 0);

    const std::pair<const char*, int> failures[] = {
        {"\n", -20}, {"a\x80", -10}, {"a\xE4\xB8", -11}, {"a\xF0\x9F", -12}};
    for (const auto& [text, code] : failures) {
        line.Prepare_Text(text);
        EXPECT_EQ(line.Make(), code) << code;
    }
    // The text is valid again, so the failure below can only come from the font.
    line.Prepare_Text("hello");
    EXPECT_EQ(GlobalFreeType::getInstance().Init_Global_Font_FromMemory("no font"), -3);
    EXPECT_EQ(line.Make(), TextViewFT::kNoPixels);
    EXPECT_EQ(line.GetRenderSprite(), shown.get());

    // Clearing works even now, while the font is unusable.
    line.ChangeText("");
    EXPECT_EQ(line.GetRenderSprite(), nullptr);
}

TEST_F(TextView, LinesAreWhereTheyBelongAndStopAtTheEdges) {
    FTH::FTH_TextDefine define;
    define.underLine = {true, 2, kBlue};
    define.deleteLine = {true, 2, kRed};
    // Anchor 0 puts the strike on the baseline, which is why red is expected at the height of the
    // ascender.
    define.deleteLineAnchor = 0;
    const FTH::FTH_TextTexture measures = FTH::layOut(*GlobalFreeType::getInstance().face(), U"a a", define)->measures;
    const Image image = picture(U"a a", define);
    EXPECT_EQ(image.pixel(0, measures.ascender), kRed);
    EXPECT_EQ(image.pixel(measures.drawnWidth - 1, measures.contentHeight - 1), kBlue);
    // The first column after the drawn width must be transparent, so neither line runs on into the
    // rest of the picture.
    EXPECT_EQ(image.pixel(measures.drawnWidth, measures.ascender).a, 0);
}

// Accents that rise above the first row, marks that start left of the pen, strikes thicker than the room under them.
TEST_F(TextView, SurvivesHostileText) {
    // Besides awkward glyphs there is malformed UTF-8: an overlong zero, a six-byte form and a
    // character cut short.
    const std::string_view pieces[] = {"Ẫ",
                                       "Ǻ",
                                       "j",
                                       "\u0301",
                                       "\u0323",
                                       "҉",
                                       "宠",
                                       "😀",
                                       "_",
                                       "█",
                                       " ",
                                       "\u3000",
                                       "\n",
                                       "\r",
                                       "\x7F",
                                       "\xC0\x80",
                                       "\xFD\xBF\xBF\xBF\xBF\xBF",
                                       "\xE4\xB8",
                                       "W",
                                       "|"};
    std::mt19937 random(5);
    const auto below = [&random](size_t limit) { return static_cast<int>(random() % limit); };
    TextViewFT& line = view("");
    int made = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        for (int count = 1 + below(10); count > 0; --count) text += pieces[below(std::size(pieces))];
        // Sizes run from 1 to 40, while the strike below can be up to 44 thick and so exceed the
        // size of the text.
        line.Prepare_Text(text, 1 + below(40), kWhite, 255);
        line.Prepare_PixelMode(below(2) ? TextViewFT::PixelMode::RGB888 : TextViewFT::PixelMode::RGBA8888);
        line.Prepare_Line(below(4), below(2) * below(200), below(3));
        line.Prepare_Stroke(below(4), kBlack, 255);
        line.Prepare_UnderLine(below(4), kBlue, 255);
        line.Prepare_DeleteLine(below(45), kRed, 255, static_cast<float>(below(5) - 2));
        line.Prepare_Indentation(TextViewFT::IndentationType::Advances, below(3));
        // Broken pieces may make a round fail, so only the successes are counted. At least two
        // thirds of the 1500 must get through, or the painter would hardly be tested.
        if (line.Make() == TextViewFT::kMade) ++made;
        step();
    }
    EXPECT_GT(made, 1000);

    // One text floods the width and the other the height. Both must still succeed, with the
    // picture held to the largest side.
    for (const std::string& flood : {std::string(200'000, 'W'), "a" + std::string(200'000, '\n')}) {
        TextViewFT& flooded = view(flood);
        EXPECT_EQ(flooded.Make(), TextViewFT::kMade);
        EXPECT_LE(std::max(flooded.size().width, flooded.size().height), FTH::kMaxSide);
    }
}

TEST_F(TextView, KeptGlyphsDrawAsFreshOnesAtEverySizeAndOutline) {
    const FontFace& face = *GlobalFreeType::getInstance().face();
    // One cache serves all sizes and strokes, so a glyph kept for one combination would show up
    // wrongly in another if the cache mixed them up.
    FTH::GlyphCache cache;
    const std::u32string codes = U"Ag \u4F60\u597D gA";
    for (const int size : {16, 20}) {
        for (const int stroke : {0, 1, 3}) {
            FTH::FTH_TextDefine define;
            define.fontSize = size;
            define.stroke = {stroke > 0, stroke, kBlack};
            const Image fresh = picture(codes, define);
            // Once to fill the cache, and once from it.
            for (int pass = 0; pass < 2; ++pass) {
                const Image kept = FTH::paint(FTH::layOut(face, codes, define, &cache).value(), define);
                // The sizes are compared first and end the test when they differ, since comparing
                // the bytes would then say little.
                ASSERT_EQ(kept.width(), fresh.width()) << size << " " << stroke;
                ASSERT_EQ(kept.height(), fresh.height()) << size << " " << stroke;
                EXPECT_TRUE(std::ranges::equal(kept.bytes(), fresh.bytes())) << size << " " << stroke << " " << pass;
            }
        }
    }
}

// Draws a row for each look: two small sizes with a thin stroke, one without a stroke, then
// underline, strike and wrapping. The wrapped text comes last, at the bottom, where its extra rows
// cover no other line. Only the success of Make() is checked here; the looks are for whoever views
// the screenshot.
TEST_F(TextView, Gallery) {
    m_screen->addChild(create<Sprite>("map/battle1.jpg"))->setPosition(windowSize().center());
    const std::string words = "Quick brown foxes juggle, 宠物们在跳舞!";
    for (int row = 0; row < 6; ++row) {
        TextViewFT& line = view(words, {60, 600.0f - 70.0f * row});
        line.Prepare_FontSize(row == 1 ? 15 : row < 2 ? 20 : 30);
        line.Prepare_Stroke(row == 2 ? 0 : row < 2 ? 1 : 2, {59, 45, 4}, 255);
        if (row == 3) line.Prepare_UnderLine(2, kYellow, 255);
        if (row == 4) line.Prepare_DeleteLine(2, kRed, 255, 0.2f);
        if (row == 5) line.Prepare_LineMaxWidth(300);
        EXPECT_EQ(line.Make(), TextViewFT::kMade);
    }
    screenshot("text_view");
}

}  // namespace
}  // namespace qan::test
