/*
 * Sends touch phases through the dispatcher to handlers that write to one shared log, then
 * compares the log with the expected order. A handler is known by its letter, and send() hands the
 * log over and empties it, so a result covers what was noted since the previous send(), including
 * cancellations caused in between. Registration order, priority and mode decide who is called.
 */
#include "input/TouchDispatcher.h"

#include <gmock/gmock.h>

#include "scene/Layer.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

/// Notes its letter for a beginning, and the letter with "." for an end or "x" for a cancellation.
template <class Base>
struct Noting : Base {
    Noting(std::string& log, char letter) : log(log), letter(letter) {}
    bool onTouchBegan(const Touch&) override {
        log += letter;
        // Runs a copy, because the callback may remove this layer and with it the std::function
        // being run. Nothing after the call touches a member.
        if (const auto act = onBegan) act();
        // Claims the touch, so that its end or cancellation comes to this handler too.
        return true;
    }
    void onTouchEnded(const Touch&) override { log += {letter, '.'}; }
    void onTouchCancelled(const Touch&) override { log += {letter, 'x'}; }
    void onTouchesBegan(std::span<const Touch>) override { log += letter; }
    void onTouchesEnded(std::span<const Touch>) override { log += {letter, '.'}; }
    void onTouchesCancelled(std::span<const Touch>) override { log += {letter, 'x'}; }

    std::string& log;
    char letter;
    std::function<void()> onBegan;
};

class Touches : public testing::Test {
protected:
    // The body runs before the members are destroyed, so handlers that are let go here can still
    // write to m_log.
    ~Touches() override { purgeSingletons(); }

    Noting<Layer>* layer(char letter, int priority, TouchMode mode = TouchMode::Share) {
        auto* layer = create<Noting<Layer>>(m_log, letter);
        layer->enableTouches(priority, mode);
        return layer;
    }
    std::string send(TouchPhase phase) {
        m_touches.dispatch(phase, Vec2(1, 1));
        return std::exchange(m_log, {});
    }

    std::string m_log;
    Scene& m_stage = openStage();
    TouchDispatcher& m_touches = TouchDispatcher::sharedInstance();
};

TEST_F(Touches, GoByPriorityThenNewestFirstUntilSwallowed) {
    auto* parent = layer('p', 0);
    parent->addChild(layer('c', 0))->setVisible(false);
    m_stage.addChild(layer('a', -9, TouchMode::AllAtOnce));
    m_stage.addChild(parent);
    Noting<TouchHandler> plain(m_log, 'h');
    m_touches.add(plain, -1, TouchMode::Share);
    // The second registration has no effect: at priority 5 and swallowing, h would come after c
    // and p and stop the touch there.
    m_touches.add(plain, 5, TouchMode::Swallow);
    // Lower priorities go first, and among equals the child c, which entered after its parent p,
    // precedes it although it is hidden. The all-at-once layer a comes last in spite of its -9.
    EXPECT_EQ(send(TouchPhase::Began), "hcpa");
    EXPECT_EQ(send(TouchPhase::Ended), "h.c.p.a.");

    m_stage.addChild(layer('s', 0, TouchMode::Swallow));
    // The new layer s is ahead of c and p at priority 0 and swallows the touch, so neither they
    // nor a hear it. h has had it already at -1.
    EXPECT_EQ(send(TouchPhase::Began), "hs");
    EXPECT_EQ(send(TouchPhase::Ended), "h.s.");
}

TEST_F(Touches, TheSwitchIsAFlagAndLeavesNothingPressed) {
    m_stage.addChild(layer('a', 0));
    EXPECT_EQ(send(TouchPhase::Began), "a");
    m_touches.setEnabled(false);
    m_touches.setEnabled(false);
    // This is the cancellation alone: "a" followed by "x". The end itself reaches nobody.
    EXPECT_EQ(send(TouchPhase::Ended), "ax");
    EXPECT_EQ(send(TouchPhase::Began), "");
    // One call undoes two: the switch does not count. The touch sent while it was off was claimed
    // by nobody, so its end is not heard either.
    m_touches.setEnabled(true);
    EXPECT_EQ(send(TouchPhase::Ended), "");
    EXPECT_EQ(send(TouchPhase::Began), "a");
}

TEST_F(Touches, ALockHoldsWhateverTheSwitchAndOtherLocksDo) {
    m_stage.addChild(layer('a', 0));
    Subscription held = m_touches.lock();
    // A second lock, released at once, must not open the first.
    m_touches.lock().reset();
    m_touches.setEnabled(true);
    EXPECT_EQ(send(TouchPhase::Began), "");
    m_touches.setEnabled(false);
    // The lock is gone but the switch is still off, so touches stay blocked until both allow them.
    held.reset();
    EXPECT_EQ(send(TouchPhase::Began), "");
    m_touches.setEnabled(true);
    EXPECT_EQ(send(TouchPhase::Began), "a");
}

TEST_F(Touches, AnAllAtOnceHandlerThatIsPausedMidwayHearsOnlyACancellation) {
    auto* all = m_stage.addChild(layer('a', 0, TouchMode::AllAtOnce));
    EXPECT_EQ(send(TouchPhase::Began), "a");
    all->suspendTouches();
    all->resumeTouches();
    EXPECT_EQ(send(TouchPhase::Ended), "ax");
}

TEST_F(Touches, HandlersMayComeAndGoDuringADispatch) {
    auto doomed = std::make_unique<Noting<TouchHandler>>(m_log, 'd');
    m_touches.add(*doomed, 1, TouchMode::Share);
    auto* kept = m_stage.addChild(layer('k', 2));
    auto* first = m_stage.addChild(layer('f', 0));
    first->onBegan = [&] {
        doomed.reset();
        m_stage.addChild(layer('n', 1));
        first->removeFromParent();
        drainAutoreleasePool();
    };
    // f notes its beginning, then its own cancellation as it is removed. d is gone before its turn
    // and n came too late for this touch, so k is next.
    EXPECT_EQ(send(TouchPhase::Began), "ffxk");
    // Suspending k cancels its touch, and the end that follows finds no one. n is then the one
    // handler left that listens.
    kept->suspendTouches();
    EXPECT_EQ(send(TouchPhase::Ended), "kx");
    EXPECT_EQ(send(TouchPhase::Began), "n");
}

}  // namespace
}  // namespace qan::test
