#include "scene/RadialTransition.h"

#include <numbers>

#include "render/Renderer.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"

namespace qan {

void RadialTransition::draw(Renderer& renderer, Scene& outgoing, Scene& incoming, float progress) {
    const Size window = windowSize();
    if (!m_outgoingPicture) {
        m_outgoingPicture = create<RenderTexture>(window);
        m_outgoingPicture->capture(&outgoing, kBlack);
    }
    incoming.visit(renderer, {});

    // What is left of the old scene is a fan of wedges, long enough for their straight ends to lie outside the window.
    constexpr int kWedges = 4;
    const float radius = window.center().length() * 2;
    const auto cornerAt = [&](Vec2 point) { return Corner{point, {point.x, window.height - point.y}, kWhite}; };
    const auto rim = [&](int wedge) {
        const float angle = mix(progress, 1.0f, static_cast<float>(wedge) / kWedges) * 2 * std::numbers::pi_v<float>;
        return cornerAt(window.center() + Vec2{-std::sin(angle), std::cos(angle)} * radius);
    };
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        const Corner corners[] = {cornerAt(window.center()), rim(wedge), rim(wedge + 1), rim(wedge + 1)};
        renderer.drawCorners({m_outgoingPicture->texture()}, {}, corners);
    }
}

}  // namespace qan
