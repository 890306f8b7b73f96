#pragma once

#include <cstdint>

#include "core/Ref.h"

namespace qan {

class Node;

/// Something that happens to a node over time. actions/Actions.h makes the usual ones; one action runs on one node.
class Action : public Ref {
public:
    /// In seconds: 0 for an instant action, infinite for an endless one.
    float duration() const { return m_duration; }
    int tag() const { return m_tag; }

    /// Notes where the node starts from. Called again for each repetition.
    virtual void begin(Node& /*node*/) {}
    /// Brings the node to its state `time` seconds after the beginning. The last call has the whole duration.
    virtual void seek(Node& node, double time) = 0;

protected:
    explicit Action(float duration) : m_duration(duration > 0 ? duration : 0) {}

    /// How much of the duration `time` is.
    float progress(double time) const { return m_duration > 0 ? static_cast<float>(time / m_duration) : 1; }

private:
    friend class ActionRunner;

    float m_duration;
    int m_tag = -1;
    double m_elapsed = 0;
    uint64_t m_startFrame = 0;
    bool m_paused = false;
    bool m_running = false;
};

using ActionPtr = RefPtr<Action>;

}  // namespace qan
