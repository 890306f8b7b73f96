#include "UI/Countdown.h"

#include <algorithm>

#include "Localize/TimeText.h"
#include "core/Clock.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr char kCountdownTimer[] = "countdown";

int64_t now() {
    return Clock::sharedInstance().unixSeconds();
}

}  // namespace

void countDown(Label& label, Countdown countdown) {
    if (!countdown.describe) countdown.describe = [](int64_t left) { return convertTimeStr(left); };
    const int64_t end = now() + std::max<int64_t>(countdown.seconds, 0);
    const auto leftNow = [end] { return std::max<int64_t>(end - now(), 0); };
    int64_t shown = leftNow();
    label.setText(countdown.describe(shown));
    if (countdown.onSecond) countdown.onSecond(shown);
    // Looked at every frame, as the wall clock does not keep to the game's time scale.
    label.schedule(kCountdownTimer, 0,
                   [&label, leftNow, shown, describe = std::move(countdown.describe),
                    onSecond = std::move(countdown.onSecond), onZero = std::move(countdown.onZero)](float) mutable {
                       const int64_t left = leftNow();
                       if (left != shown) {
                           label.setText(describe(shown = left));
                           if (onSecond) onSecond(left);
                       }
                       if (left > 0) return;
                       // Ending the timer keeps its callback, and so this one's captures, to the end of the frame.
                       stopCountdown(label);
                       if (onZero) onZero();
                   });
}

void stopCountdown(Label& label) {
    label.unschedule(kCountdownTimer);
}

}  // namespace qan
