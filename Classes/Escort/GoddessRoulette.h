#pragma once

#include <optional>

namespace qan {

/// The roulette of the goddess choice: a highlight that steps over the five goddesses, for three seconds at least and
/// until the server has answered, and then stops on the goddess that it named. Past the third second it steps only
/// in the seconds 3, 6, 9 and so on, and so stops within the fourth second for an answer that came in time.
///
///     roulette.start();                  // a call is sent
///     roulette.answered(reply->quality());
///     if (roulette.step(0.2f)) ...       // it has just stopped
class GoddessRoulette {
public:
    static constexpr int kGoddesses = 5;
    static constexpr float kLeastSpin = 3;

    int highlight() const { return m_highlight; }
    bool isSpinning() const { return m_time >= 0; }
    bool isWaiting() const { return m_waiting; }

    /// A call has been sent: the roulette spins again, and waits for its answer.
    void start();
    /// The answer has come: the goddess that it names, or nothing when the call failed or was refused, which keeps the
    /// goddess of the answer before, if any.
    void answered(std::optional<int> quality);
    /// Moves the highlight on, and says whether the roulette has stopped in this step. A roulette with no goddess to
    /// stop on, or one that the five do not hold, stops once the least time has passed and the wait is over.
    bool step(float elapsed);

private:
    bool hasChosen() const { return m_quality && *m_quality >= 0 && *m_quality < kGoddesses; }

    int m_highlight = 0;
    float m_time = -1;
    bool m_waiting = false;
    std::optional<int> m_quality;
};

}  // namespace qan
