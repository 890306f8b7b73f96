#pragma once

#include "core/Ref.h"

namespace qan {

class Renderer;
class Scene;

/// A way of drawing the change from one scene to the next. The old scene has left the stage by then and stands still.
class Transition : public Ref {
public:
    explicit Transition(float duration) : m_duration(duration) {}

    float duration() const { return m_duration; }
    virtual void draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) = 0;

private:
    float m_duration;
};

}  // namespace qan
