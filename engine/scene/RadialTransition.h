#pragma once

#include "scene/Transition.h"

namespace qan {

class RenderTexture;

/// Sweeps the old scene away anticlockwise from the top, like a clock's hand, uncovering the new one. Use one once.
///
///     Director::sharedInstance().replaceScene(next, create<RadialTransition>(0.5f));
class RadialTransition : public Transition {
public:
    explicit RadialTransition(float duration) : Transition(duration) {}

    void draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) override;

private:
    RefPtr<RenderTexture> m_outgoingPicture;
};

}  // namespace qan
