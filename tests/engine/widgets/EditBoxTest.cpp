/*
 * Types into an edit box through the focused text client, as a keyboard would, and checks the
 * text, the confirmations and the picture. The fixture is the box's delegate and taps the box in
 * its constructor, so each test starts with typing under way. keyboard() returns null once typing
 * has ended, and type() must not be called then.
 */
#include "widgets/EditBox.h"

#include "support/WidgetTest.h"

namespace qan::test {
namespace {

constexpr Vec2 kOn{300, 300};
constexpr Vec2 kOff{700, 100};

class EditBoxTest : public WidgetTest, public EditBoxDelegate {
protected:
    EditBoxTest() {
        m_box->setDelegate(this);
        tapAt(kOn);
    }

    void editBoxReturn(EditBox& box) override { m_confirmed.push_back(box.text()); }
    static TextInputClient* keyboard() { return TextInput::sharedInstance().focused(); }
    static void type(std::string_view text) { keyboard()->onTextInserted(text); }
    Image picture() {
        render();
        return surface().read();
    }

    EditBox* m_box = put(create<EditBox>(Size(200, 60)), kOn);
    std::vector<std::string> m_confirmed;
};

TEST_F(EditBoxTest, CountsCharactersAndFiltersByMode) {
    int full = 0;
    m_box->onFull([&] { ++full; });
    m_box->setMaxLength(4);
    // The tab and the stray byte are dropped, which leaves exactly the 4 characters allowed. Whole
    // characters are counted, not bytes.
    type("a\t宠\xFF物x");
    EXPECT_EQ(full, 0) << "a character of no use is not a full box";
    type("yz");
    EXPECT_EQ(m_box->text(), "a宠物x");
    EXPECT_EQ(full, 1) << "once for each typing";
    keyboard()->onDeleteBackward();
    keyboard()->onDeleteBackward();
    EXPECT_EQ(m_box->text(), "a宠");

    keyboard()->onComposition("wu");
    // During a composition the delete key belongs to the unfinished input, so the text itself must
    // stay as it is.
    keyboard()->onDeleteBackward();
    EXPECT_EQ(m_box->text(), "a宠");
    type("物");
    EXPECT_EQ(m_box->text(), "a宠物");

    m_box->setText("");
    keyboard()->onDeleteBackward();
    // A limit of 0 means no limit; the five characters of "-1.52" would not fit the earlier 4.
    m_box->setMaxLength(0);
    m_box->setInputMode(InputMode::Decimal);
    // The letter, the second point and the minus after the start are filtered out one by one, and
    // the digits around them stay.
    type("-1a.5.-2");
    EXPECT_EQ(m_box->text(), "-1.52");
}

TEST_F(EditBoxTest, TypingEndsOnReturnATouchElsewhereOrExit) {
    // The line break confirms "one" and ends typing, so the rest of the same insertion is lost.
    type("one\nlost");
    EXPECT_EQ(keyboard(), nullptr);
    tapAt(kOn);
    tapAt(kOff);
    EXPECT_EQ(keyboard(), nullptr);
    tapAt(kOn);
    type("!");

    auto* other = put(create<EditBox>(Size(200, 60)), kOff);
    // Moving to the other box confirms "one!". The earlier tap outside, with nothing typed since
    // the last confirmation, reported nothing.
    tapAt(kOff);
    type("two");
    EXPECT_THAT(m_confirmed, testing::ElementsAre("one", "one!"));
    EXPECT_EQ(other->text(), "two");
    other->removeFromParent();
    EXPECT_EQ(keyboard(), nullptr);

    m_box->setVisible(false);
    tapAt(kOn);
    EXPECT_EQ(keyboard(), nullptr);
}

TEST_F(EditBoxTest, ShowsPlaceholderCaretAndTheEndOfALongText) {
    m_box->setTextColor(kGreen);
    m_box->setPlaceholder("Your name");
    // Green has too little red to pass, so this finds the placeholder and not the caret or the
    // typed text.
    const auto isGrey = [](Color pixel) { return pixel.r > 30; };
    EXPECT_FALSE(boxOf(isGrey).isEmpty());
    EXPECT_EQ(boxOf(kGreen).size.width, 2);
    stepSeconds(0.6f);
    EXPECT_TRUE(boxOf(kGreen).isEmpty()) << "the caret blinks";

    type("a text that is far too long for this box");
    EXPECT_TRUE(boxOf(isGrey).isEmpty());
    EXPECT_EQ(m_box->worldBox().intersection(inkBox()), inkBox());
    const Image before = picture();
    // The picture can change only if the end of the text is in view.
    type("W");
    EXPECT_FALSE(std::ranges::equal(picture().bytes(), before.bytes()));
}

TEST_F(EditBoxTest, APasswordShowsOnlyItsLength) {
    m_box->setInputMode(InputMode::Password);
    type("secret");
    const Image dots = picture();
    // Also six characters, but with other glyph widths and byte lengths, so an equal picture shows
    // that neither gets through.
    m_box->setText("宠物WWWW");
    EXPECT_TRUE(std::ranges::equal(picture().bytes(), dots.bytes()));
    type("x");
    EXPECT_FALSE(std::ranges::equal(picture().bytes(), dots.bytes()));
}

}  // namespace
}  // namespace qan::test
