/*
 * Drives a button with simulated touches and checks what it reports, what it draws and how it
 * shares touches with a list and a menu. The fixture's event handlers and the click hook append to
 * one list, so the order across both can be compared. Reading that list empties it, and each check
 * therefore sees only what happened since the one before. The art is a plain coloured image, so
 * the button's box can be found by its colour in the picture.
 */
#include "widgets/Button.h"

#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "support/WidgetTest.h"
#include "text/TextLabel.h"
#include "widgets/Menu.h"
#include "widgets/ScrollView.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOn{200, 200};
constexpr Vec2 kOff{500, 500};

class ButtonTest : public WidgetTest {
protected:
    static NineSlice* art(Color color) {
        return create<NineSlice>(create<SpriteFrame>(create<Texture>(Image(100, 60, color))));
    }

    ButtonTest() {
        m_button->setBackground(art(kRed));
        const std::map<ControlEvent, std::string> names{
            {ControlEvent::TouchDown, "down"},        {ControlEvent::DragExit, "exit"},
            {ControlEvent::DragEnter, "enter"},       {ControlEvent::TouchUpInside, "click"},
            {ControlEvent::TouchUpOutside, "missed"}, {ControlEvent::TouchCancel, "cancel"}};
        for (const auto& [event, name] : names) m_button->on(event, note(name));
        // The hook is set for the class and not for one button, so it is told which node was
        // clicked, and the note says whether that was the button under test.
        Button::setClickHook([this](Node& clicked) { m_events.push_back(&clicked == m_button ? "hook" : "other"); });
    }

    std::function<void()> note(std::string event) {
        return [this, event] { m_events.push_back(event); };
    }
    std::vector<std::string> events() { return std::exchange(m_events, {}); }

    Button* m_button = put(create<Button>(), kOn);
    std::vector<std::string> m_events;
};

TEST_F(ButtonTest, ReportsEachEventAndCallsTheHookAfterAClickOnly) {
    press(kOn);
    moveTo(kOff);
    moveTo(kOn);
    lift(kOn);
    EXPECT_THAT(events(), ElementsAre("down", "exit", "enter", "click", "hook"));
    dragBetween(kOn, kOff);
    EXPECT_THAT(events(), ElementsAre("down", "exit", "missed"));

    press(kOn);
    m_button->setEnabled(false);
    lift(kOn);
    tapAt(kOn);
    EXPECT_THAT(events(), ElementsAre("down", "cancel"));

    m_button->setEnabled(true);
    m_stage.setVisible(false);
    tapAt(kOn);
    EXPECT_THAT(events(), IsEmpty());

    m_stage.setVisible(true);
    // onTap takes the place of the handler that noted "click", so just "down" and "hook" remain.
    // The button removes itself during its own click, yet the hook must still be called with it
    // afterwards.
    m_button->onTap([this] { m_button->removeFromParent(); });
    tapAt(kOn);
    stepFrames(3);
    EXPECT_THAT(events(), ElementsAre("down", "hook"));
}

TEST_F(ButtonTest, ADisabledButtonThatCanSayWhyTakesItsTapsForThat) {
    m_button->setEnabled(false);
    tapAt(kOn);
    EXPECT_THAT(events(), IsEmpty());

    m_button->onTapWhileDisabled(note("why"));
    tapAt(kOn);
    // A drag off the button and a tap beside it must not ask for the reason, so "why" is heard
    // once, from the first tap.
    dragBetween(kOn, kOff);
    tapAt(kOff);
    EXPECT_THAT(events(), ElementsAre("why"));
    EXPECT_EQ(m_button->state(), ButtonState::Disabled);

    m_button->setEnabled(true);
    tapAt(kOn);
    EXPECT_THAT(events(), ElementsAre("down", "click", "hook"));
}

TEST_F(ButtonTest, ShowsTheArtAndTitleOfItsState) {
    const Rect box{150, 170, 100, 60};
    m_button->setBackground(art(kGreen), ButtonState::Highlighted);
    m_button->setSelected(true);
    EXPECT_EQ(boxOf(kRed), box) << "a state without art uses the normal art";
    m_button->setHighlighted(true);
    tapAt(kOn);
    stepSeconds(0.2f);
    EXPECT_EQ(boxOf(kGreen), box) << "a highlight set by code outlasts a tap";

    m_button->setTitle("Buy");
    m_button->setTitle("Sold out for today", ButtonState::Disabled);
    m_button->setTitleColor(kBlue, ButtonState::Disabled);
    EXPECT_EQ(m_button->titleLabel()->text(), "Buy");
    m_button->setEnabled(false);
    EXPECT_EQ(m_button->titleLabel()->color(), kBlue);
    EXPECT_GT(m_button->size().width, m_button->titleLabel()->measure("Sold out for today"));

    // A size set by hand holds even though the title is long: 140 x 80 about (200, 200) gives the
    // box from (130, 160), and the larger title scale must put no ink outside it.
    m_button->setSize({140, 80});
    m_button->setTitleFont("fonts/Font_UI.fnt");
    m_button->setTitleScale(1.5f);
    EXPECT_EQ(m_button->titleLabel()->text(), "Sold out for today");
    EXPECT_EQ(inkBox(), Rect(130, 160, 140, 80)) << "the title shrinks to stay on the art";
}

TEST_F(ButtonTest, SwellsAboutItsCentreAndReturnsToItsOwnScale) {
    // With the anchor in the corner and a scale of 2, the art rests at (200, 200) with 200 x 120.
    // Pressed, it is 1.1 times as large, 220 x 132, and has grown by 10 at the left and right and
    // by 6 above and below, so the anchor does not shift the swelling.
    m_button->setAnchor({});
    m_button->setScale(2);
    const Rect rest = boxOf(kRed);
    press(rest.center());
    stepSeconds(0.2f);
    EXPECT_EQ(boxOf(kRed), Rect(190, 194, 220, 132));
    lift(rest.center());
    // The way back to the resting scale must finish even while the button is paused.
    m_button->pause();
    stepSeconds(0.2f);
    EXPECT_EQ(boxOf(kRed), rest);
}

TEST_F(ButtonTest, InAListItTakesNoTouchOutOfSightAndLetsDragsScroll) {
    auto* list = put(create<ScrollView>(Size(400, 200)), {});
    list->setContentSize({400, 1000});
    list->container()->addChild(m_button);
    // The button reaches from y 170 to 230, but the list ends at 200. A touch at 215 is on the
    // button and outside the list, so it must do nothing; 185 is inside both.
    tapAt({200, 215});
    EXPECT_THAT(events(), IsEmpty());
    tapAt({200, 185});
    EXPECT_THAT(events(), ElementsAre("down", "click", "hook"));

    press({200, 185});
    moveTo({200, 165});
    m_button->removeFromParent();  // as when its cell is recycled
    moveTo({200, 85});
    // The finger went from 185 to 85, and the list has followed all 100 of it, although the button
    // it first touched left halfway.
    EXPECT_EQ(list->contentOffset().y, -100);
    lift({200, 85});
    EXPECT_THAT(events(), ElementsAre("down", "cancel"));
    EXPECT_FALSE(list->isTouched());
}

TEST_F(ButtonTest, MenuActivatesTheItemThatTheFingerLeavesOn) {
    auto* menu = put(create<Menu>(), kOn);
    auto* upper = menu->addChild(create<MenuItem>(create<ColorLayer>(kGreen, Size(80, 40)), note("upper")));
    auto* lower = menu->addChild(create<MenuItem>(create<TextLabel>("lower", 32), note("lower")));
    upper->setSelectedImage(create<ColorLayer>(kBlue, Size(80, 40)));
    menu->alignItemsVertically(20);
    const Rect upperBox = upper->worldBox();
    EXPECT_EQ(upperBox.minY() - lower->worldBox().maxY(), 20);

    press(upperBox.center());
    EXPECT_EQ(boxOf(kBlue), upperBox);
    moveTo(lower->worldBox().center());
    EXPECT_EQ(boxOf(kGreen), upperBox);
    lift(lower->worldBox().center());
    // A finger that leaves the menu before lifting activates no item. The list also holds no
    // "hook", so activating an item does not call the button's click hook.
    dragBetween(upperBox.center(), kOff);
    EXPECT_THAT(events(), ElementsAre("lower"));

    upper->setEnabled(false);
    tapAt(upperBox.center());
    EXPECT_THAT(events(), ElementsAre("down", "click", "hook")) << "the touch goes on to the button behind";
}

}  // namespace
}  // namespace qan::test
