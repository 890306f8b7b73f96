/*
 * Makes actions out of other actions: each passes begin and seek on to those it holds, with the
 * time turned into their own. The whole duration is worked out from the parts at construction.
 * Sequence, Together and Repeat remember how far they have come, so between two begins their times
 * must not run backwards.
 */
#include <algorithm>
#include <limits>
#include <optional>

#include "actions/Actions.h"
#include "actions/Easing.h"

namespace qan::act {
namespace {

// No entry may be null. One endless step makes the total infinite, and the steps after it are
// never reached.
float totalDuration(const std::vector<ActionPtr>& actions) {
    float total = 0;
    for (const Action* action : actions) total += action->duration();
    return total;
}

float longestDuration(const std::vector<ActionPtr>& actions) {
    float longest = 0;
    for (const Action* action : actions) longest = std::max(longest, action->duration());
    return longest;
}

/// Runs its steps in turn, each from the state that the one before has left. A long frame skips none of them.
class Sequence : public Action {
public:
    // The base class is initialized first, so the durations are read before the steps are moved
    // away.
    explicit Sequence(std::vector<ActionPtr> steps) : Action(totalDuration(steps)), m_steps(std::move(steps)) {}

    void begin(Node&) override {
        m_current = 0;
        m_currentStart = 0;
        m_currentBegun = false;
    }

    void seek(Node& node, double time) override {
        for (; m_current < m_steps.size(); ++m_current) {
            Action& step = *m_steps[m_current];
            // A step begins only when its turn comes, so a moveTo measures its way from where the
            // step before has left the node.
            if (!std::exchange(m_currentBegun, true)) step.begin(node);
            // The first test makes the last call finish every step, even if rounding puts the sum
            // of the starts a little past the total.
            if (time < duration() && time < m_currentStart + step.duration()) {
                return step.seek(node, std::max(0.0, time - m_currentStart));
            }
            // With steps of 1, 0 and 2 seconds, a first seek to 1.5 ends the first, runs the
            // instant one and brings the third to 0.5.
            step.seek(node, step.duration());
            m_currentStart += step.duration();
            m_currentBegun = false;
        }
    }

private:
    std::vector<ActionPtr> m_steps;
    size_t m_current = 0;
    double m_currentStart = 0;
    bool m_currentBegun = false;
};

class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : Action(longestDuration(parts)), m_parts(std::move(parts)) {}

    void begin(Node& node) override {
        m_finished.assign(m_parts.size(), false);
        for (Action* part : m_parts) part->begin(node);
    }

    void seek(Node& node, double time) override {
        for (size_t i = 0; i < m_parts.size(); ++i) {
            // A finished part is left alone, so an instant callback is not called again and the
            // part no longer holds the node's state.
            if (m_finished[i]) continue;
            m_finished[i] = time >= m_parts[i]->duration();
            m_parts[i]->seek(node, std::min<double>(time, m_parts[i]->duration()));
        }
    }

private:
    std::vector<ActionPtr> m_parts;
    std::vector<bool> m_finished;
};

class Repeat : public Action {
public:
    /// No count means without end.
    Repeat(ActionPtr action, std::optional<int> count)
        : Action(count ? action->duration() * static_cast<float>(*count) : std::numeric_limits<float>::infinity()),
          m_action(std::move(action)),
          m_count(count) {}

    void begin(Node& node) override {
        m_round = 0;
        m_action->begin(node);
    }

    void seek(Node& node, double time) override {
        const double length = m_action->duration();
        while (!m_count || m_round < *m_count) {
            // The first round takes the time as it is, since 0 times an infinite length is not a
            // number.
            const double intoRound = m_round == 0 ? time : time - m_round * length;
            if (time < duration() && intoRound < length) return m_action->seek(node, std::max(0.0, intoRound));
            // Three rounds of 1 second sought at 2.5 end rounds 0 and 1 here, then bring round 2
            // to 0.5. A count of 0 never seeks the action at all.
            m_action->seek(node, length);
            ++m_round;
            m_action->begin(node);
            // Without this the loop would not end, as no time is less than a length of 0.
            if (!m_count && length == 0) return;  // an instant action comes once a frame
        }
    }

private:
    ActionPtr m_action;
    std::optional<int> m_count;
    int m_round = 0;
};

class Eased : public Action {
public:
    Eased(ActionPtr action, std::function<float(float)> curve)
        : Action(action->duration()), m_action(std::move(action)), m_curve(std::move(curve)) {}

    void begin(Node& node) override { m_action->begin(node); }
    // The curve bends the time within an unchanged duration: a value of 0.25 in a 2 second action
    // seeks 0.5. The action needs an end, since an infinite duration gives no usable product.
    void seek(Node& node, double time) override { m_action->seek(node, m_curve(progress(time)) * duration()); }

private:
    ActionPtr m_action;
    std::function<float(float)> m_curve;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return makeRef<Sequence>(std::move(steps));
}

ActionPtr together(std::vector<ActionPtr> parts) {
    return makeRef<Together>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    return makeRef<Repeat>(std::move(action), times);
}

ActionPtr forever(ActionPtr action) {
    return makeRef<Repeat>(std::move(action), std::nullopt);
}

ActionPtr easeIn(ActionPtr action, float rate) {
    return makeRef<Eased>(std::move(action), [rate](float t) { return easing::powerIn(t, rate); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return makeRef<Eased>(std::move(action), [rate](float t) { return easing::powerOut(t, rate); });
}

ActionPtr easeExponentialInOut(ActionPtr action) {
    return makeRef<Eased>(std::move(action), easing::exponentialInOut);
}

}  // namespace qan::act
