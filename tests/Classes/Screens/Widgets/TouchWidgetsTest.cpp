/*
 * Presses, drags and taps the smaller widgets, such as buttons, touch areas, masks, dialogs and
 * item nodes, and checks which callbacks run and in what order. Most callbacks write a word into
 * one shared log, and reading the log empties it, so each check covers only what happened since
 * the one before. Widgets are often laid over a button, whose word in the log shows whether a
 * touch was let through. Other tests step the time and then look at positions, texts or drawn
 * pixels. The last test needs no stage and covers the file helpers.
 */
#include "Resources/AssetLoader.h"
#include "UI/QNEffect.h"
#include "UI/QNRollMessage.h"
#include "Widgets/FileHelper.h"
#include "Widgets/TouchArea.h"
#include "Widgets/TouchDelegateSingle.h"
#include "Widgets/VQXBlinkNumberLabel.h"
#include "Widgets/VQXButton.h"
#include "Widgets/VQXDialog.h"
#include "Widgets/VQXEventLayer.h"
#include "Widgets/VQXGuideMask.h"
#include "Widgets/VQXItemDetail.h"
#include "Widgets/VQXItemNode.h"
#include "Widgets/VQXLayout.h"
#include "Widgets/VQXRadioList.h"
#include "Widgets/VQXRadioTouch.h"
#include "Widgets/VQXShadowNode.h"
#include "Widgets/VQXTransitFade.h"
#include "core/Clock.h"
#include "layout/LayoutLibrary.h"
#include "layout/LayoutReader.h"
#include "scene/NineSlice.h"
#include "support/DrawingTest.h"
#include "support/WidgetTest.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchWidgets : public WidgetTest {
protected:
    TouchWidgets() { AssetLoader::install(); }

    // Takes whatever arguments a callback passes and drops them, so one helper fits every
    // signature. It keeps the bare pointer what and the fixture's address, so pass a string
    // literal and do not call the result after the test ends.
    auto note(const char* what) {
        return [this, what](auto&&...) { m_heard.emplace_back(what); };
    }
    std::vector<std::string> heard() { return std::exchange(m_heard, {}); }

    /// 84 x 84.
    VQXButton* putButton(Vec2 position, Node* parent = nullptr) {
        auto* button = put(create<VQXButton>("ui_round_blue.png", "ui_round_blue_sel.png"), position, parent);
        button->onTap(note("button"));
        return button;
    }

    std::vector<std::string> m_heard;
};

TEST_F(TouchWidgets, ButtonClicksAfterTheHookAndOnlyWhenItCanBePressed) {
    VQXButton::setClickHook(note("hook"));
    Node* holder = put(create<Node>(), {});
    VQXButton* button = putButton({100, 100}, holder);
    tapAt({140, 140});
    EXPECT_THAT(heard(), ElementsAre("hook", "button"));

    // Four tries that must stay silent: a release outside the button, a tap while its parent is
    // hidden, a button disabled between press and lift, and a tap on the disabled button.
    dragBetween({140, 140}, {300, 140});
    holder->setVisible(false);
    tapAt({140, 140});
    holder->setVisible(true);
    press({140, 140});
    EXPECT_EQ(button->getButtonState(), KSButtonState::Pressed);
    button->setButtonState(KSButtonState::Disabled);
    lift({140, 140});
    tapAt({140, 140});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TouchWidgets, AZoomingButtonSwellsWhilePressedAndAClearOneTakesNoTouch) {
    VQXButton* button = putButton({100, 100});
    button->setZoomOnTouchDown(true);
    press({140, 140});
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(button->scale().x, 1.1f);
    // Leaving the button and coming back each start a zoom. Were they to pile up, they would pull
    // the scale in different directions.
    moveTo({300, 300});
    moveTo({140, 140});
    EXPECT_EQ(button->actionCount(), 1) << "a new zoom replaces the one under way";
    lift({140, 140});
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(button->scale().x, 1);
    EXPECT_THAT(heard(), ElementsAre("button"));

    // Full transparency alone shuts the button off; at half opacity it works as before.
    button->setOpacity(0);
    tapAt({140, 140});
    EXPECT_THAT(heard(), IsEmpty());
    button->setOpacity(128);
    tapAt({140, 140});
    EXPECT_THAT(heard(), ElementsAre("button"));
}

TEST_F(TouchWidgets, EventLayerSwallowsAsItsLayoutSaysAndDropsATapThatJumps) {
    const LayoutClass classes[] = {layoutClass<VQXEventLayer>("VQXEventLayer")};
    // The reader finds the class by the name in the layout text, so it has to be registered before
    // the text is read.
    LayoutLibrary::sharedInstance().registerClasses(classes);
    VQXEventLayer::setClickHook(note("hook"));
    putButton({100, 100});
    auto* area = dynamic_cast<VQXEventLayer*>(readLayoutText(R"(<Layer class="VQXEventLayer" m_swallow="true"/>)"));
    put(area, {})->onTap(note("area"));
    // Ten steps of 4 still count as a tap, while the single step of 6 further down does not. Both
    // are swallowed, so the button below hears neither. The layer calls its own handler before the
    // hook, the reverse of VQXButton.
    dragBetween({120, 120}, {160, 120}, 10);
    EXPECT_THAT(heard(), ElementsAre("area", "hook"));
    dragBetween({120, 120}, {126, 120}, 1);
    EXPECT_THAT(heard(), IsEmpty());
    area->setSwallow(false);
    tapAt({120, 120});
    // The hook is heard once, although the button was clicked too: the layer's hook is separate
    // from the one of VQXButton.
    EXPECT_THAT(heard(), ElementsAre("area", "hook", "button"));
}

TEST_F(TouchWidgets, TouchAreaTellsEachWayATouchGoesAndSwallowsAsItsModeSays) {
    auto* under = put(create<Button>(), {150, 150});
    under->setSize({40, 40});
    under->onTap(note("under"));
    under->setTouchPriority(10);
    Node* holder = put(create<Node>(), {100, 100});
    holder->setSize({100, 100});
    // The area gets no size of its own. The holder's square from 100 to 200 decides what is a hit
    // and what is a miss.
    auto* area = holder->addChild(create<TouchArea>(0));
    area->onPress(note("press"));
    area->onDrag(note("drag"));
    area->onRelease(note("release"));
    area->onTap(note("tap"));
    area->onMiss(note("miss"));

    tapAt({150, 150});
    EXPECT_THAT(heard(), ElementsAre("press", "release", "tap"));
    press({150, 150});
    moveTo({170, 150});
    lift({170, 150});
    EXPECT_THAT(heard(), ElementsAre("press", "drag", "release")) << "a drag is no tap";
    area->setSlack(5, 20);
    press({150, 150});
    // Six moves of 4, from 154 to 174. Each stays within the step limit of 5, but the total of 24
    // passes the limit of 20, so no tap follows.
    for (float x = 154; x < 175; x += 4) moveTo({x, 150});
    lift({174, 150});
    EXPECT_THAT(heard(), ElementsAre("press", "drag", "drag", "drag", "drag", "drag", "drag", "release"))
        << "nor is a slow one that goes far";
    tapAt({400, 400});
    EXPECT_THAT(heard(), ElementsAre("miss"));
    holder->setVisible(false);
    tapAt({150, 150});
    // A miss is not swallowed, so the button under the area still gets its tap.
    EXPECT_THAT(heard(), ElementsAre("miss", "under")) << "the parent is not seen there";

    holder->setVisible(true);
    area->setTouchMode(TouchMode::Share);
    tapAt({150, 150});
    EXPECT_THAT(heard(), ElementsAre("press", "release", "tap", "under"));
}

TEST_F(TouchWidgets, TouchAreaAllAtOnceSeesWhatNoOneSwallowedAndAsksItsOwnHitTest) {
    putButton({100, 100});
    auto* area = put(create<TouchArea>(0, TouchMode::AllAtOnce), {});
    area->setHitTest([](Vec2 world) { return world.y > 300; });
    area->onTap(note("tap"));
    area->onMiss(note("miss"));
    // The button swallows this touch, so the area hears neither a tap nor a miss, although it was
    // put on the stage later.
    tapAt({140, 140});
    EXPECT_THAT(heard(), ElementsAre("button"));
    tapAt({140, 400});
    tapAt({600, 200});
    EXPECT_THAT(heard(), ElementsAre("tap", "miss"));
    area->removeFromParent();
    tapAt({140, 400});
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(TouchWidgets, GuideMaskOpensOnlyItsHole) {
    putButton({100, 200});
    putButton({400, 200});
    auto* mask = create<VQXGuideMask>();
    mask->showBlack(true);
    // The hole spans 90 to 194 and 190 to 294, which leaves a rim of 10 around the first button.
    // The second button, at x = 400, stays covered.
    mask->onSetSpriteAndPosition({90, 190}, {104, 104});
    mask->onTap(note("mask"));
    put(mask, {});
    tapAt({440, 240});
    EXPECT_THAT(heard(), IsEmpty());
    tapAt({140, 240});
    EXPECT_THAT(heard(), ElementsAre("mask", "button"));
    render(kWhite);
    // White comes out at 102 = 0.4 * 255, so the mask darkens by 60 percent.
    EXPECT_THAT(surface().pixel(10, 10), LooksLike(Color{102, 102, 102}));
    EXPECT_THAT(surface().pixel(103, 203), LooksLike(kWhite));
    surface().saveScreenshot("widgets-guide");

    // A step whose widget has no size yet darkens the whole window, and lets nothing through.
    mask->removeFromParent();
    auto* closed = create<VQXGuideMask>();
    closed->showBlack(true);
    // A hole with no width counts as no hole, even though its height is set.
    closed->onSetSpriteAndPosition({90, 190}, {0, 104});
    closed->onTap(note("closed mask"));
    put(closed, {});
    tapAt({140, 240});
    EXPECT_THAT(heard(), IsEmpty());
    render(kWhite);
    EXPECT_THAT(surface().pixel(103, 203), LooksLike(Color{102, 102, 102}));
}

TEST_F(TouchWidgets, AFadeChangesTheContentUnderFullCoverAndTakesNoTouchUntilItIsGone) {
    struct Delegate : VQXTransitDelegate {
        void showNextNodeNotify(VQXTransit&, Node* next) override { told.push_back(next ? "shown" : "shown none"); }
        void transitFinishNotify(VQXTransit&, Node* next) override { told.push_back(next ? "done" : "done, none"); }
        std::vector<std::string> told;
    } delegate;
    putButton({100, 100});
    auto* fade = create<VQXTransitFade>(1.5f, kBlack.withAlpha(100));
    fade->m_delegate = &delegate;
    // The fade takes itself off the stage when it ends. This reference keeps it alive so that it
    // can still be asked afterwards.
    const RefPtr<VQXTransit> held = put(fade, {});
    // The content changes halfway, at 0.75 s: nothing is told at 0.7 s, and the change has been
    // told at 0.8 s. The end at 1.5 s is bracketed in the same way by 1.45 s and 1.55 s.
    stepSeconds(0.7f);
    tapAt({140, 140});
    EXPECT_THAT(delegate.told, IsEmpty());
    stepSeconds(0.1f);
    EXPECT_THAT(delegate.told, ElementsAre("shown none"));
    render(kWhite);
    // Black at alpha 100 would leave white at 255 - 100 = 155, far above this limit.
    EXPECT_LT(surface().pixel(10, 10).r, 40) << "whatever the alpha of its colour, it has covered all";
    stepSeconds(0.65f);
    EXPECT_EQ(delegate.told.size(), 1u);
    stepSeconds(0.1f);
    EXPECT_THAT(delegate.told, ElementsAre("shown none", "done, none"));
    EXPECT_FALSE(held->isOnStage());
    tapAt({140, 140});
    EXPECT_THAT(heard(), ElementsAre("button"));

    // Without a delegate the fade must still run to its end and remove itself.
    const RefPtr<VQXTransit> alone = put(create<VQXTransitFade>(0.2f, kBlack), {});
    stepSeconds(0.3f);
    EXPECT_FALSE(alone->isOnStage());
}

TEST_F(TouchWidgets, ItemNodeFitsAndReplacesItsIconAndReportsTaps) {
    auto* item = put(create<VQXItemNode>(), {100, 100});
    // The second size is the room for the icon. The node takes its own size from the border, so
    // the icon's box starts at (100 - 80) / 2 = 10.
    item->setBorder(create<Sprite>("pet_btn2.png"), {80, 80});
    item->setItemImage(create<Sprite>("ui_star.png"));
    item->setItemImage(nullptr);
    item->setItemImage(create<Sprite>("ui_glow.png"));
    // The border and one icon: setting a new image or null takes the old one away.
    EXPECT_EQ(item->children().size(), 2u);
    EXPECT_EQ(item->itemImage()->boundingBox(), Rect(10, 10, 80, 80));
    item->m_call = note("its own");  // as each kind of node sets
    tapAt({150, 150});
    // This replaces m_call rather than adding to it. Of the later gestures one misses the node,
    // one jumps 10 in a single step, and the last comes after the handler was cleared, which does
    // not bring the old one back.
    item->onTap(note("the screen's"));
    tapAt({150, 150});
    tapAt({250, 150});
    dragBetween({150, 150}, {160, 150}, 1);
    item->onTap(nullptr);
    tapAt({150, 150});
    EXPECT_THAT(heard(), ElementsAre("its own", "the screen's"));
}

TEST_F(TouchWidgets, AScaledItemNodeKeepsItsPartsWithinItsScaledSize) {
    auto* item = put(create<VQXItemNode>(), {100, 100});
    item->setBorder(create<NineSlice>("pet_btn2.png"), {90, 90}, {80, 80});
    item->setItemImage(create<Sprite>("ui_glow.png"));
    item->setItemName("Potion");
    item->setItemCount(12);
    const float iconScale = item->itemImage()->scale().x;
    item->setScale(0.5f);
    EXPECT_EQ(item->scale(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(item->size(), Size(45, 45));
    // The size shrinks from 90 to 45, and the count keeps its distance of 5 from the right edge:
    // 45 - 5 = 40. The centred parts move to 22.5.
    EXPECT_EQ(item->countLabel()->position(), Vec2(40, 5));
    EXPECT_EQ(item->nameLabel()->position(), Vec2(22.5f, 5));
    EXPECT_EQ(item->itemImage()->position(), Vec2(22.5f, 22.5f));
    EXPECT_EQ(item->border()->position(), Vec2(22.5f, 22.5f));
    EXPECT_EQ(item->itemImage()->scale().x, iconScale) << "only the places change";
}

TEST_F(TouchWidgets, DetailStaysInTheWindowAndHidesOnlyOnATouchElsewhere) {
    struct Detail : VQXItemDetail {
        // Only counts, so the panel stays on stage and the next touches can be tried on it.
        void hide() override { ++hides; }
        int hides = 0;
    };
    putButton({500, 400});
    auto* detail = create<Detail>();
    detail->setSize({280, 200});
    for (int id : {7, 8}) detail->addButton(create<Button>("ui_button1_nor.png"), id);
    detail->onTap(7, note("top"));
    // The buttons stand in a column of 96 to the left of the panel and must fit in the window too,
    // so x is raised to 96 and y to 0.
    EXPECT_EQ(put(detail, {20, -50})->position(), Vec2(96, 0));
    // The two buttons and the panel itself. The second button has no handler, but touching it
    // still does not hide the panel.
    for (Vec2 point : {Vec2(48, 96), Vec2(48, 32), Vec2(200, 100)}) tapAt(point);
    EXPECT_EQ(detail->hides, 0);
    tapAt({540, 440});
    EXPECT_EQ(detail->hides, 1);
    // The touch that hides the panel also reaches the button beneath it.
    EXPECT_THAT(heard(), ElementsAre("top", "button"));

    detail->setButtonsRight(true);
    detail->setPosition({900, 600});
    // With the column on the right, 584 + 280 + 96 = 960 and 440 + 200 = 640, the window's far
    // edges.
    EXPECT_EQ(detail->position(), Vec2(584, 440));
}

TEST_F(TouchWidgets, SingleTouchTellsDoubleTapsEvenOnAClockPast32Bits) {
    auto* box = put(create<TouchDelegateSingle>(), {100, 100});
    // Five million seconds are 5,000,000,000 milliseconds, more than the 4,294,967,295 that 32
    // bits can hold.
    Clock::sharedInstance().freeze(5'000'000);
    std::vector<bool> doubles;
    // The second tap makes a pair with the first. The third comes just as soon, but the pair is
    // used up and it starts a new one. The fourth is too late at 0.6 s.
    for (float wait : {0.0f, 0.3f, 0.3f, 0.6f}) {
        Clock::sharedInstance().advance(wait);
        tapAt({120, 100});
        doubles.push_back(box->IsDoubleTouch());
    }
    EXPECT_THAT(doubles, ElementsAre(false, true, false, false));

    putButton({60, 60});
    box->ReRegisterTouch(-100, true);
    tapAt({100, 100});
    // The box swallows only once its new registration has taken hold, so the first tap still gets
    // through. The second is swallowed, and the third, at x = 126, is just outside the box.
    stepFrames(2);
    tapAt({100, 100});
    tapAt({126, 100});
    EXPECT_THAT(heard(), ElementsAre("button", "button"));
}

TEST_F(TouchWidgets, RadiosLightTheRightMarksAndSurviveAMissingPicture) {
    auto* stars = create<VQXStarList>(5);
    stars->setValue(3);
    EXPECT_TRUE(stars->isOn(2) && !stars->isOn(3));
    EXPECT_EQ(create<VQXRadioList>(3)->size(), Size(81, 22));
    EXPECT_EQ(create<VQXRadioList>(3, "absent.png")->count(), 0);
    // Takes out the error logged for the absent picture, which this test expects.
    EXPECT_THAT(m_errors.take(), testing::Not(IsEmpty()));

    std::vector<bool> states;
    put(create<VQXRadioTouch>(), {100, 100})->m_call = [&states](bool on) { states.push_back(on); };
    // The finger goes down on the radio and lifts far away, yet it switches on: the press alone
    // decides.
    dragBetween({110, 110}, {300, 300});
    tapAt({110, 110});
    EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(TouchWidgets, LayoutSpacesAndSpreadsItsChildren) {
    auto* layout = create<VQXLayout>();
    const auto add = [layout](Size size) {
        Node* child = layout->addChild(create<Node>());
        child->setSize(size);
        return child;
    };
    Node* first = add({40, 20});
    // A lone child has no gap to share out and simply goes to the start.
    layout->layoutHorizonByAverage(200, true);
    EXPECT_EQ(first->position(), Vec2());
    Node* second = add({40, 10});
    layout->layoutHorizonByAverage(200, true);
    // The last child ends at the full width: 200 - 40 = 160.
    EXPECT_EQ(second->position(), Vec2(160, 3));
    layout->layoutHorizonBySpace(10, true);
    EXPECT_EQ(second->position(), Vec2(50, 5));
    layout->layoutVerticalBySpace(5, true);
    EXPECT_EQ(layout->size(), Size(40, 35));
    EXPECT_EQ(second->position(), Vec2(0, 21));
}

TEST_F(TouchWidgets, ADialogIsAsTallAsTheLinesOfItsText) {
    std::string longest;
    for (int line = 1; line <= 20; ++line) longest += "Line " + std::to_string(line) + "\n";
    // A first line makes the dialog 156 high and each further one adds 36, so three lines give 156
    // + 2 * 36 = 228.
    const std::pair<std::string, float> cases[] = {
        {"", 100},
        {"Saved.", 156},
        {"Set Ember free?\nShe will not come back.\nAre you sure?", 228},
        {longest, 552},  // the text shrinks, so that the buttons stay in the window
    };
    for (const auto& [content, height] : cases) {
        const auto* dialog = create<VQXDialog>(VQXDialogType::Ok, content, "");
        EXPECT_EQ(dialog->size(), Size(480, height)) << content;
        EXPECT_EQ(dialog->confirmButton()->position(), Vec2(240, 50));
        EXPECT_EQ(dialog->cancelButton(), nullptr);
    }
    // A message from the server may be of any length: the dialog shows what fits, and says that there was more.
    const auto* flooded = create<VQXDialog>(VQXDialogType::Ok, std::string(1 << 20, 'w') + " end", "");
    EXPECT_EQ(flooded->size().height, 552);
    std::vector<std::string> texts;
    for (const auto& child : flooded->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.push_back(label->text());
    }
    // Of about a million letters, the first 500 are kept and an ellipsis is added.
    EXPECT_THAT(texts, testing::Contains(std::string(500, 'w') + "…"));

    const auto* paired = create<VQXDialog>(VQXDialogType::OkCancel, "Saved.", "");
    // Two buttons of 140 leave 480 - 280 = 200, split into three gaps of 66.67. The first centre
    // is at 66.67 + 70 = 136.67, the second at 480 - 136.67.
    EXPECT_NEAR(paired->confirmButton()->position().x, 136.67f, 0.01f);
    EXPECT_NEAR(paired->cancelButton()->position().x, 343.33f, 0.01f);
    EXPECT_EQ(paired->cancelButton()->size(), Size(140, 80));
}

TEST_F(TouchWidgets, ACopyTakesPicturesAndPlacesButNoScaleAndAHopNeverStacks) {
    auto* star = create<Sprite>("ui_star.png");
    star->setColor(kRed);
    star->setOpacity(100);
    star->setRotation(30);
    star->setAnchor({0, 1});
    star->setTag(7);
    star->setScale(2);
    star->addChild(create<Sprite>("ui_round_blue.png"), 3, 8)->setPosition({1, 2});
    star->addChild(create<Node>(), -1, 9);

    const Node* copy = QNEffect::cloneNodeTree(star);
    const auto* picture = dynamic_cast<const Sprite*>(copy);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->frame(), star->frame());
    EXPECT_EQ(copy->color(), kRed);
    EXPECT_EQ(copy->opacity(), 100);
    EXPECT_EQ(copy->rotation(), 30);
    EXPECT_EQ(copy->anchor(), Vec2(0, 1));
    EXPECT_EQ(copy->tag(), 7);
    EXPECT_EQ(copy->scale(), Vec2(1, 1));
    const auto* ball = copy->childByTag<Sprite>(8);
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->frame(), star->childByTag<Sprite>(8)->frame());
    EXPECT_EQ(ball->position(), Vec2(1, 2));
    EXPECT_EQ(ball->zOrder(), 3);
    ASSERT_TRUE(copy->childByTag(9));
    // The plain node was copied as a plain node, so asking for a Sprite under its tag finds
    // nothing.
    EXPECT_FALSE(copy->childByTag<Sprite>(9));
    EXPECT_EQ(QNEffect::cloneNodeTree(nullptr), nullptr);

    put(star, {100, 100});
    QNEffect::makeNodeBlink(star);
    // A second hop begun on top of the first could take a height in mid-air for its resting place.
    QNEffect::makeNodeBlink(star);
    EXPECT_EQ(star->actionCount(), 1);
    stepSeconds(0.15f);
    EXPECT_GT(star->position().y, 110);
    stepSeconds(0.65f);
    EXPECT_EQ(star->position(), Vec2(100, 100)) << "it rests where it took off";
}

TEST_F(TouchWidgets, AMarqueeShowsItsLineOnlyInsideTheStrip) {
    const Rect strip(200, 100, 300, 75);
    auto* marquee = put(create<QNRollMessageCT>(), strip.origin);
    marquee->setSize(strip.size);
    bool finished = false;
    marquee->addMessage("Robin has tamed a dragon, and the whole town has come out to see it fly!",
                        [&finished] { finished = true; });
    // Looks at 0.6 s and 3.6 s. The drawn text must keep within x 200 to 500 and fill nearly all
    // of it, which shows that it is clipped and not just short.
    for (float wait : {0.6f, 3.0f}) {
        stepSeconds(wait);
        const Rect ink = inkBox();
        EXPECT_GE(ink.origin.x, strip.origin.x) << wait;
        EXPECT_LE(ink.origin.x + ink.size.width, strip.origin.x + strip.size.width) << wait;
        EXPECT_GT(ink.size.width, strip.size.width - 20) << "the line is longer than the strip";
    }
    stepSeconds(20);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(marquee->children().empty());
}

TEST_F(TouchWidgets, ShadersTurnHuesAndGray) {
    const auto putSwatch = [this](Color color, float x) {
        return put(create<Sprite>(create<Texture>(Image(20, 20, color))), {x, 50});
    };
    QNEffect::setSpriteGrayMode(putSwatch(kRed, 50));
    // Hue turns in degrees: red plus 120 is green, and green at 120 plus 240 comes round to red at
    // 360. A turn of 0 must leave the colour as it is.
    QNEffect::setSpriteHSVMode(putSwatch(kRed, 100), 120);
    QNEffect::setSpriteHSVMode(putSwatch(kGreen, 150), 240);
    QNEffect::setSpriteHSVMode(putSwatch({200, 40, 120}, 200), 0);
    // The flash covers the whole stage, so the colours below match only if it has faded within the
    // 0.2 s.
    QNEffect::addFlashEffect(&m_stage, kWhite);
    stepSeconds(0.2f);
    render();
    // Pure red weighs 0.299 in the gray value: 0.299 * 255 is about 76.
    EXPECT_THAT(surface().pixel(50, 50), LooksLike(Color{76, 76, 76}));
    EXPECT_THAT(surface().pixel(100, 50), LooksLike(kGreen));
    EXPECT_THAT(surface().pixel(150, 50), LooksLike(kRed));
    EXPECT_THAT(surface().pixel(200, 50), LooksLike(Color{200, 40, 120}));
}

TEST_F(TouchWidgets, NumberCountsAndShadowsFadeAway) {
    auto* label = put(create<VQXBlinkNumberLabel>(), {});
    label->setFormateString("x%d");
    label->blinkToNumber(100, 1);
    auto* shadow = put(create<VQXShadowNode>(create<Sprite>("ui_star.png")), {});
    shadow->runAction(create<VQXSHadowScale>(1, 3));
    stepSeconds(0.5f);
    EXPECT_NEAR(label->number(), 50, 5);
    EXPECT_GT(shadow->children().size(), 1u);
    stepSeconds(1.2f);
    EXPECT_EQ(label->text(), "x100");
    EXPECT_GT(shadow->getScale(), 2.5f);
    // The sprite itself is what remains once its fading copies have been removed.
    EXPECT_EQ(shadow->children().size(), 1u);
}

TEST(FileHelperTest, DescribesSizesAndPaths) {
    // Values are cut, not rounded: 1048575 / 1024 is 1023.999 and reads 1023.99, and the largest
    // 64-bit number, just under 8 EB, reads 7.99. A negative size comes back as a bare number.
    const std::pair<int64_t, const char*> sizes[] = {
        {-1, "-1"}, {1023, "1023Bytes"}, {1536, "1.50KB"}, {1048575, "1023.99KB"}, {INT64_MAX, "7.99EB"}};
    for (const auto& [size, text] : sizes) EXPECT_EQ(FileHelper::get_file_size_txt(size), text);
    // The ending is matched without regard to case, and both kinds of slash separate folders. The
    // parent path keeps its last slash.
    EXPECT_EQ(FileHelper::get_image_type("a/b\\c.PNG"), ImageType::Png);
    EXPECT_EQ(FileHelper::get_file_parent_path("a/b\\c.PNG"), "a/b\\");
}

}  // namespace
}  // namespace qan::test
