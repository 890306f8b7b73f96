#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// A label that counts the time left down to zero, on the wall clock, and stops there. Any label can count: one of a
/// layout, of a menu button or of a cool-down.
///
///     countDown(*m_tip, {.seconds = 297,
///                        .describe = [](int64_t left) { return convertTimeStr(left) + text("OLPrize.CdTip"); },
///                        .onZero = [this] { becomeReady(); }});
///
/// The label shows the time left at once and again as each second goes. As a timer of the label, the count pauses
/// while the label is off stage, catches up with the clock when it comes back, and ends when the label is cleaned up.
/// Counting the same label down again replaces its count.
namespace qan {

class Label;

struct Countdown {
    int64_t seconds = 0;
    /// The words for the seconds left; the duration in words when left empty. It is given 0 once, as the count ends.
    std::function<std::string(int64_t left)> describe;
    /// Called with the seconds left each time the label shows a new count, the first one included, as for a button
    /// that opens once enough of the wait has passed.
    std::function<void(int64_t left)> onSecond;
    /// Called once, when the count has reached zero; the label may be changed or removed in it.
    std::function<void()> onZero;
};

void countDown(Label& label, Countdown countdown);
/// Leaves the label as it is, for another text.
void stopCountdown(Label& label);

}  // namespace qan
