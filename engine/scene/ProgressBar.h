#pragma once

#include "scene/Sprite.h"

namespace qan {

/// A sprite of which only the left part shows, as far as a percentage says. It starts empty.
///
///     auto* health = addChild(create<ProgressBar>("battle_blood.png"));
///     health->setPercent(75);
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return m_percent; }
    /// Kept within 0 and 100; what is no number, such as 0 of 0, counts as 0.
    void setPercent(float percent);

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float m_percent = 0;
};

}  // namespace qan
