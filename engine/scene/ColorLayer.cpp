/*
 * Draws the layer's whole box as one quad without a texture; the colour given at construction also
 * sets the opacity.
 */
#include "scene/ColorLayer.h"

#include "render/Renderer.h"

namespace qan {

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.draw(material(), toWorld, Quad{{{}, size()}, {}, displayedColor()});
}

}  // namespace qan
