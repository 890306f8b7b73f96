/*
 * Presses, moves and lifts a finger on a row and checks that every hold is followed by one
 * release. addRow gives the row callbacks that write to m_events, and holdAt presses and lets 0.1
 * s pass, enough to count as a hold.
 */
#include "UI/QNLongPress.h"

#include "support/Stage.h"
#include "support/WidgetTest.h"
#include "widgets/ScrollView.h"

namespace qan::test {
namespace {

constexpr Vec2 kInside{150, 120};

/// A row of 200 x 100 at (100, 100) that writes down when it is held and let go.
class QNLongPressTest : public WidgetTest {
protected:
    QNLongPress* addRow(Node* parent = nullptr) {
        auto* row = put(create<QNLongPress>(Size(200, 100)), {100, 100}, parent);
        row->setCallbacks([this] { m_events.push_back("hold"); }, [this] { m_events.push_back("release"); });
        stepFrames();
        return row;
    }

    void holdAt(Vec2 point) {
        press(point);
        stepSeconds(0.1f);
    }

    std::vector<std::string> m_events;
};

TEST_F(QNLongPressTest, AFingerThatRestsHoldsAndLiftingOrMovingOrCancellingLetsGo) {
    addRow();
    press(kInside);
    lift(kInside);
    // The finger was lifted with no time in between; waiting afterwards shows that no hold comes
    // late.
    stepSeconds(0.1f);
    EXPECT_TRUE(m_events.empty()) << "a tap is no press";

    holdAt(kInside);
    lift(kInside);
    holdAt(kInside);
    // A move and then a lift follow this hold, yet the list has one release for it, not two.
    moveTo(kInside + Vec2(9, 0));
    lift(kInside + Vec2(9, 0));
    holdAt(kInside);
    TouchDispatcher::sharedInstance().cancelAll();
    EXPECT_EQ(m_events, (std::vector<std::string>{"hold", "release", "hold", "release", "hold", "release"}));

    m_events.clear();
    holdAt(kInside + Vec2(0, 200));
    EXPECT_TRUE(m_events.empty()) << "outside the row";
}

TEST_F(QNLongPressTest, ARowOffStageHearsNothingAndLetsGoAsItLeaves) {
    // The reference keeps the row alive while it has no parent, so that it can be put back.
    const RefPtr<QNLongPress> row = addRow();
    holdAt(kInside);
    row->removeFromParent();
    EXPECT_EQ(m_events, (std::vector<std::string>{"hold", "release"}));
    EXPECT_FALSE(TouchDispatcher::sharedInstance().contains(*row));
    // Ends the touch that began before the row left, so the next press starts afresh.
    lift(kInside);

    m_events.clear();
    m_stage.addChild(row.get());
    stepFrames();
    holdAt(kInside);
    EXPECT_EQ(m_events, (std::vector<std::string>{"hold"})) << "back on stage, it listens again";
    lift(kInside);
}

TEST_F(QNLongPressTest, ARowThatCannotBeSeenRefusesTheTouch) {
    QNLongPress* hidden = addRow();
    hidden->setVisible(false);
    holdAt(kInside);
    lift(kInside);
    hidden->removeFromParent();

    // Scrolled out of its list, which shows only its lower half.
    auto* list = put(create<ScrollView>(Size(400, 150)), {0, 0});
    addRow(list);
    // The row spans heights 100 to 200 but the list ends at 150: 180 is on the row and outside the
    // list, while 120 is inside both.
    holdAt({150, 180});
    EXPECT_TRUE(m_events.empty());
    holdAt({150, 120});
    EXPECT_EQ(m_events, (std::vector<std::string>{"hold"}));
    lift({150, 120});
}

}  // namespace
}  // namespace qan::test
