#pragma once

#include "render/Material.h"
#include "scene/Layer.h"

namespace qan {

/// A layer filled with its colour, at its opacity. It covers the window unless it is given a size.
///
///     addChild(create<ColorLayer>(kBlack.withAlpha(150)));
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack.withAlpha(0));
    ColorLayer(Color color, Size size);

    void setBlendMode(BlendMode blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    Material material() const { return {nullptr, shader(), m_blend}; }

private:
    BlendMode m_blend = BlendMode::Normal;
};

}  // namespace qan
