#pragma once

#include "scene/ColorLayer.h"

namespace qan {

/// A layer that shades from one colour to another. The node's own colour and opacity tint and fade the whole.
///
///     addChild(create<GradientLayer>(kBlue.withAlpha(120), kBlue.withAlpha(0)));
class GradientLayer : public ColorLayer {
public:
    explicit GradientLayer(Color start = kBlack, Color end = kBlack.withAlpha(0))
        : ColorLayer(kWhite), m_start(start), m_end(end) {}

    /// From the start to the end; downwards at first.
    void setDirection(Vec2 direction) { m_direction = direction; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Color m_start;
    Color m_end;
    Vec2 m_direction{0, -1};
};

}  // namespace qan
