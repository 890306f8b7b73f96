#include "UI/Countdown.h"

#include "core/Clock.h"
#include "core/Scheduler.h"
#include "support/WidgetTest.h"
#include "text/TextLabel.h"

namespace qan::test {
namespace {

/// A label on stage that counts in plain numbers, and writes down each time that its count ends.
class CountdownTest : public WidgetTest {
protected:
    CountdownTest() { Clock::sharedInstance().freeze(1'000'000); }

    void count(int64_t seconds, const char* name = "end") {
        countDown(*m_label, {.seconds = seconds,
                             .describe = [](int64_t left) { return std::to_string(left) + "s"; },
                             .onZero = [this, name] { m_ends.push_back(name); }});
    }
    /// Whole seconds of the clock, which frames of a thirtieth only nearly make, and a frame to see them.
    static void waitSeconds(int seconds) {
        Clock::sharedInstance().advance(seconds);
        stepFrames();
    }

    TextLabel* m_label = put(create<TextLabel>(), {100, 100});
    std::vector<std::string> m_ends;
};

TEST_F(CountdownTest, CountsEachSecondOfTheWallClockAndStopsAtZeroOnce) {
    count(3);
    EXPECT_EQ(m_label->text(), "3s") << "at once";
    std::vector<std::string> shown;
    for (int second = 0; second < 5; ++second) {
        waitSeconds(1);
        shown.push_back(m_label->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2s", "1s", "0s", "0s", "0s"}));
    EXPECT_EQ(m_ends, std::vector<std::string>{"end"});

    // The game's speed, as in a battle, neither hurries nor slows it.
    Scheduler::sharedInstance().setTimeScale(2.3f);
    count(2);
    stepFrames(20);
    EXPECT_EQ(m_label->text(), "2s") << "two thirds of a second, as the game hurries through one and a half";
    waitSeconds(1);
    EXPECT_EQ(m_label->text(), "1s");
    Scheduler::sharedInstance().setTimeScale(1);
}

TEST_F(CountdownTest, ALabelOffStageCatchesUpAndANewCountReplacesTheOld) {
    const RefPtr<TextLabel> label = m_label;
    count(10, "first");
    // As a page of a navigation controller leaves, to come back.
    label->removeFromParent(Cleanup::No);
    Clock::sharedInstance().advance(4);
    waitSeconds(2);
    EXPECT_EQ(label->text(), "10s") << "nothing is drawn off stage, so nothing need change";
    m_stage.addChild(label.get());
    stepFrames();
    EXPECT_EQ(label->text(), "4s");

    count(1, "second");
    waitSeconds(5);
    EXPECT_EQ(m_ends, std::vector<std::string>{"second"});

    // Nothing left: it ends at the next frame, not within the call.
    count(0, "third");
    EXPECT_EQ(label->text(), "0s");
    EXPECT_EQ(m_ends, std::vector<std::string>{"second"});
    stepFrames();
    EXPECT_EQ(m_ends, (std::vector<std::string>{"second", "third"}));
}

TEST_F(CountdownTest, TellsEachNewCountOnceAndAPauseAsOneJump) {
    std::vector<int64_t> heard;
    countDown(*m_label, {.seconds = 5, .onSecond = [&heard](int64_t left) { heard.push_back(left); }});
    stepFrames(10);
    waitSeconds(1);
    // A long pause between frames, as when the game was in the background.
    waitSeconds(3);
    waitSeconds(30);
    EXPECT_EQ(heard, (std::vector<int64_t>{5, 4, 1, 0}));
}

TEST_F(CountdownTest, TheLabelMayBeRemovedAsItsCountEnds) {
    const RefPtr<TextLabel> label = m_label;
    countDown(*label, {.seconds = 1, .onZero = [&label] { label->removeFromParent(); }});
    waitSeconds(2);
    EXPECT_EQ(label->parent(), nullptr);
}

}  // namespace
}  // namespace qan::test
