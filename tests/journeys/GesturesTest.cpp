// Drags and taps on the toolkit's widgets, as a finger and a mouse make them.

#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/QNTable.h"
#include "UI/StandardButton.h"
#include "Widgets/TouchDelegateSingle.h"
#include "Widgets/VQXEventLayer.h"
#include "Widgets/VQXItemNode.h"
#include "Widgets/VQXScrollTabController.h"
#include "input/TouchDispatcher.h"
#include "support/HeadlessClient.h"
#include "support/Journey.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A page that loads nothing of its own, so the button a test adds is its only content.
struct BlankPage : VQXTabView {
    void loadResource() override {}
};

// The fixture is also the touch box's listener. Taps and touches go into the one m_log, so a
// single ElementsAre checks both what arrived and in which order.
class Gestures : public Journey, public TouchDelegateSingleListener {
protected:
    void SetUp() override { launchBlankScreen(); }
    void TouchDelegateSingle_TouchBegin(TouchDelegateSingle&, const Touch&) override { m_log.add("box"); }

    /// Two points at a time.
    void dragWithMouse(Vec2 from, int distance) {
        touch(TouchPhase::Began, from);
        // A distance of 30 gives 15 moves, the last at +30. Each lies just two points from the one
        // before, so only the total travel tells a drag from a wobble.
        for (int travel = 2; travel <= distance; travel += 2) touch(TouchPhase::Moved, from + Vec2(travel, 0));
        touch(TouchPhase::Ended, from + Vec2(distance, 0));
    }

    Transcript m_log;
};

// A swipe that also clicked would leave "One" or "Two" in the log, and the last tap needs both
// swipes to have turned a page.
TEST_F(Gestures, ASwipeFromAButtonTurnsThePageAndDoesNotClick) {
    auto* pages = runningScreen()->addChild(create<VQXScrollTabController>(Size(900, 400)));
    // The pages' own priority lies between those of the first two buttons.
    for (const auto& [title, priority] : {std::pair{"One", 0}, {"Two", -50}, {"Three", 0}}) {
        auto* page = create<BlankPage>();
        Button* button = page->addChild(createButton(QNButtonType::Green, title, QNButtonSize::Large));
        button->setPosition({450, 200});
        button->setTouchPriority(priority);
        button->onTap([this, title] { m_log.add(title); });
        pages->addTabView(page);
    }
    pages->setCurrentView(0);
    flick("One", {-200, 0});
    flick("Two", {-200, 0});
    tap("Three");
    EXPECT_THAT(m_log.take(), ElementsAre("Three"));
}

// 200 points of travel cancel the tap and 30 do not. Both widgets report the same touch, so
// neither keeps it from the other.
TEST_F(Gestures, AMouseDragIsNoTapButAWobbleIs) {
    runningScreen()->addChild(create<VQXEventLayer>())->onTap([this] { m_log.add("area"); });
    runningScreen()->addChild(create<VQXItemNode>())->onTap([this] { m_log.add("item"); });
    dragWithMouse({100, 100}, 200);
    EXPECT_THAT(m_log.take(), IsEmpty());
    dragWithMouse({100, 100}, 30);
    EXPECT_THAT(m_log.take(), ElementsAre("area", "item"));
}

TEST_F(Gestures, ATouchBoxRestsUnderADialog) {
    auto* box = runningScreen()->addChild(create<TouchDelegateSingle>());
    box->setPosition({60, 60});
    box->SetListener(this);
    showDialog("Wait");
    tapAt({60, 60});
    EXPECT_THAT(m_log.take(), IsEmpty());
    // Once the dialog is answered, the same tap at the same point reaches the box.
    tap("OK");
    tapAt({60, 60});
    EXPECT_THAT(m_log.take(), ElementsAre("box"));
}

TEST_F(Gestures, GridsAndStripsScrollAndReportTheCellUnderTheFinger) {
    for (const auto& [columns, direction] :
         {std::pair{3, ScrollDirection::Vertical}, {1, ScrollDirection::Horizontal}}) {
        const bool isStrip = direction == ScrollDirection::Horizontal;
        const QNRows<> rows{
            .cellSize = {100, 100},
            .columns = columns,
            .direction = direction,
            .count = [] { return 14; },
            .fill =
                [](Node& row, int index) {
                    row.addChild(create<TextLabel>(std::to_string(index), 24))->setPosition({50, 50});
                },
            .onTap = [this](int index) { m_log.add(std::to_string(index)); },
        };
        auto* table = runningScreen()->addChild(create<QNTable>(Size(300, isStrip ? 100 : 300), rows));
        table->setPosition({400, 100});
        // Fourteen cells in three columns make five rows, 500 points high in a 300-point window,
        // with 13 in the last row. The strip shows cells 0 to 2 at first, so 4 lies two cells
        // further on.
        const char* beyondTheEdge = isStrip ? "4" : "13";
        EXPECT_FALSE(sees(beyondTheEdge));
        // 200 points is just enough: 500 - 300 for the grid, two cells for the strip. The drag
        // starts on cell 2, yet must not report it as tapped.
        drag("2", isStrip ? Vec2(-200, 0) : Vec2(0, 200));
        tap(beyondTheEdge);
        // Both tables label their cells with the same numbers, so a grid left behind would offer a
        // second "2" to the next round's drag.
        table->removeFromParent();
    }
    EXPECT_THAT(m_log.take(), ElementsAre("13", "4"));
}

}  // namespace
}  // namespace qan::test
