/*
 * Carries a figure between three places with simulated touches and checks where it ends up and
 * which callbacks are heard. The fixture registers the places as targets and the figure as
 * draggable, and its drop handler decides: it moves the figure into the place and returns true, or
 * returns false to refuse. While carried, the figure is a child of the drag layer. A drag that
 * finds no taker must restore its parent, position and depth, which expectAtHome checks.
 */
#include "widgets/DragAndDrop.h"

#include "input/TouchDispatcher.h"
#include "support/WidgetTest.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three places of 100 x 100 in a row from (100, 100), a figure of 60 x 60 in the first, at (20, 20) and depth 3.
class DragAndDropTest : public WidgetTest {
protected:
    static constexpr Vec2 kOnFigure{150, 150};
    static constexpr Vec2 kOnSecond{250, 150};
    static constexpr Vec2 kOnThird{350, 150};
    static constexpr Vec2 kNowhere{700, 500};

    DragAndDropTest() {
        for (int i = 0; i < 3; ++i) {
            Node* place = put(create<Node>(), {100 + 100.0f * i, 100});
            place->setSize({100, 100});
            m_places.push_back(place);
            m_drag->addTarget(*place);
        }
        m_figure->setSize({60, 60});
        m_places[0]->addChild(m_figure, 3);
        m_figure->setPosition({20, 20});
        m_drag->addDraggable(*m_figure);
        put(m_drag, {});
        m_drag->onDrop([this](Node& figure, Node& place) {
            // The handler notes the figure's parent at the moment of the offer. "dropped from
            // home" therefore shows that the figure is back in the place it came from when it is
            // offered, and no longer in the drag layer.
            m_heard.push_back(figure.parent() == m_places[0] ? "dropped from home" : "dropped from elsewhere");
            if (&place == m_places[2]) return false;  // a locked place
            // Accepting means that the handler itself moves the figure; the return value just
            // tells the drag that it was taken.
            place.addChild(&figure);
            return true;
        });
        m_drag->onCancel([this](Node&) { m_heard.emplace_back("cancelled"); });
        m_drag->onTap([this](Node&) { m_heard.emplace_back("tap"); });
    }

    void carryTo(Vec2 point) {
        // The press lands on the middle of the figure, so carryTo works only while the figure is
        // in its first place at (20, 20).
        press(kOnFigure);
        moveTo((kOnFigure + point) / 2);
        moveTo(point);
    }
    std::vector<std::string> heard() { return std::exchange(m_heard, {}); }
    void expectAtHome() {
        EXPECT_EQ(m_figure->parent(), m_places[0]);
        EXPECT_EQ(m_figure->position(), Vec2(20, 20));
        EXPECT_EQ(m_figure->zOrder(), 3);
        EXPECT_EQ(m_drag->dragged(), nullptr);
    }

    std::vector<Node*> m_places;
    Node* m_figure = create<Node>();
    DragAndDrop* m_drag = create<DragAndDrop>();
    std::vector<std::string> m_heard;
};

TEST_F(DragAndDropTest, CarriesTheThingAboveThePlacesAndGivesItToTheTargetItIsDroppedOn) {
    carryTo(kOnSecond + Vec2(5, 5));
    EXPECT_EQ(m_drag->dragged(), m_figure);
    EXPECT_EQ(m_figure->parent(), m_drag) << "drawn above every place";
    // The figure's corner is at (120, 120) and the finger takes it at (150, 150), 30 in from both
    // sides. With the finger at (255, 155) the corner must be at (225, 125).
    EXPECT_EQ(m_figure->toWorld({}), Vec2(225, 125)) << "it keeps the grip where the finger took it";

    lift(kOnSecond + Vec2(5, 5));
    EXPECT_THAT(heard(), ElementsAre("dropped from home"));
    EXPECT_EQ(m_figure->parent(), m_places[1]);
    EXPECT_EQ(m_drag->dragged(), nullptr);

    // From its new place it can go on.
    m_figure->setPosition({20, 20});
    press(kOnSecond);
    moveTo(kOnFigure);
    lift(kOnFigure);
    EXPECT_THAT(heard(), ElementsAre("dropped from elsewhere"));
    EXPECT_EQ(m_figure->parent(), m_places[0]);
}

TEST_F(DragAndDropTest, EveryOtherEndOfADragPutsTheThingBack) {
    // The cases share one fixture and run in order. Each must bring the figure home, or the next
    // carryTo would press on an empty spot.
    const struct {
        const char* end;
        std::function<void()> finish;
        std::vector<std::string> heard;
    } cases[] = {
        {"the touch is cancelled",
         [] { TouchDispatcher::sharedInstance().dispatch(TouchPhase::Cancelled, kOnSecond); },
         {"cancelled"}},
        {"it is let go outside every place", [] { lift(kNowhere); }, {"cancelled"}},
        {"it is let go where it came from",
         [] {
             // The first place is a target too, but a figure let go over its own place is not
             // offered to it: no drop is heard, just the cancel.
             moveTo(kOnFigure);
             lift(kOnFigure);
         },
         {"cancelled"}},
        {"the place refuses it",
         [] {
             moveTo(kOnThird);
             lift(kOnThird);
         },
         {"dropped from home", "cancelled"}},
        {"the layer leaves the stage",
         [this] {
             // The layer is put back before a frame passes, as a removed node is destroyed at the
             // end of the frame. The lift comes over the second place while the layer is away and
             // must not count as a drop.
             m_drag->removeFromParent();
             lift(kOnSecond);
             put(m_drag, {});
         },
         {"cancelled"}},
        {"the screen cancels it",
         [this] {
             // The drag is over once cancel is called, so the lift over a place that would accept
             // the figure must add nothing.
             m_drag->cancel();
             lift(kOnSecond);
         },
         {"cancelled"}},
    };
    for (const auto& [end, finish, expected] : cases) {
        SCOPED_TRACE(end);
        carryTo(kNowhere);
        ASSERT_EQ(m_drag->dragged(), m_figure);
        finish();
        EXPECT_EQ(heard(), expected);
        expectAtHome();
    }
}

TEST_F(DragAndDropTest, AShortTouchIsATapAndTouchesBesideTheThingsGoThrough) {
    std::vector<std::string> clicks;
    auto* under = put(create<Button>(), kOnSecond);
    under->setSize({40, 40});
    under->onTap([&clicks] { clicks.emplace_back("button"); });
    under->setTouchPriority(10);

    press(kOnFigure);
    // A move of 6 is still a tap, so the figure must not stay lifted out of its place.
    moveTo(kOnFigure + Vec2(6, 0));
    lift(kOnFigure + Vec2(6, 0));
    EXPECT_THAT(heard(), ElementsAre("tap"));
    expectAtHome();

    // The second place is a target but holds no figure, so the drag layer must let the touch pass
    // to the button there.
    tapAt(kOnSecond);
    EXPECT_THAT(clicks, ElementsAre("button"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(DragAndDropTest, AThingWhosePlaceWentWhileItWasCarriedIsDroppedWithNoOffer) {
    carryTo(kOnSecond);
    m_places[0]->removeFromParent();
    // The list does not own the places, so the entry is cleared before the place is destroyed.
    m_places[0] = nullptr;
    stepFrames();  // the removed place is destroyed at the end of the frame
    lift(kOnSecond);
    // With no home to return to, the figure is neither offered to the second place nor reported as
    // cancelled; it just leaves the layer.
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(m_drag->dragged(), nullptr);
    EXPECT_TRUE(m_drag->children().empty());
}

}  // namespace
}  // namespace qan::test
