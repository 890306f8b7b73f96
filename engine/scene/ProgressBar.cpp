/*
 * Draws the left share of a sprite by cutting its quad.
 */
#include "scene/ProgressBar.h"

#include "render/Renderer.h"

namespace qan {

void ProgressBar::setPercent(float percent) {
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressBar::draw(Renderer& renderer, const Transform& toWorld) {
    if (!frame() || m_percent == 0) return;
    Quad quad = wholeQuad();
    // Area and source shrink alike, so the picture is cut and not squeezed.
    quad.area.size.width *= m_percent / 100;
    quad.source.size.width *= m_percent / 100;
    renderer.draw(material(), toWorld, quad);
}

}  // namespace qan
