/*
 * Draws a picture as a grid of up to nine quads. The picture is cut along its borders, the node's
 * area is cut to match, and each pair of cells becomes one quad in a single draw call. Insets set
 * on the node win over the frame's own.
 */
#include "scene/NineSlice.h"

#include <array>

#include "render/FrameCache.h"
#include "render/Renderer.h"

namespace qan {
namespace {

/// The four lines that cut a length into a border, a middle and a border.
using Cuts = std::array<float, 4>;

// Borders that overlap shrink by one factor: length 30 with borders of 20 and 20 gives 0.75 and
// cuts at 0, 15, 15 and 30, an empty middle.
Cuts cut(float length, float first, float last) {
    const float fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

}  // namespace

NineSlice::NineSlice() {
    setAnchor(kAnchorCenter);
}

NineSlice::NineSlice(const std::string& pictureName, Size size)
    : NineSlice(FrameCache::sharedInstance().frame(pictureName), size) {}

NineSlice::NineSlice(SpriteFrame* frame, Size size) : NineSlice() {
    m_pictureMissing = !frame;
    // Set before the frame, or setFrame() would find a zero size and take the picture's.
    Node::setSize(size);
    setFrame(frame);
}

void NineSlice::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    if (size() == Size{}) setSize(pictureSize());
}

void NineSlice::setFrame(const std::string& pictureName) {
    setFrame(FrameCache::sharedInstance().frame(pictureName));
}

Insets NineSlice::insets() const {
    return m_insets.value_or(m_frame ? m_frame->insets() : Insets{});
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_frame || size().width <= 0 || size().height <= 0) return;
    const Rect picture = m_frame->rect();
    const Insets border = insets();
    // Both run from the left and from the top.
    const Cuts sourceX = cut(picture.size.width, border.left, border.right);
    const Cuts sourceY = cut(picture.size.height, border.top, border.bottom);
    // Uses the borders as already fitted to the picture, so unless they shrink again here the
    // corners are drawn unstretched.
    const Cuts areaX = cut(size().width, sourceX[1], sourceX[3] - sourceX[2]);
    const Cuts areaY = cut(size().height, sourceY[1], sourceY[3] - sourceY[2]);

    std::array<Quad, 9> quads;
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The cuts run down from the top but the node's y runs up: at height 100 with cuts 0,
            // 10, 80 and 100, the top row starts at y 90 and is 10 high.
            const Rect area{areaX[column], size().height - areaY[row + 1], areaX[column + 1] - areaX[column],
                            areaY[row + 1] - areaY[row]};
            const Rect source{picture.minX() + sourceX[column], picture.minY() + sourceY[row],
                              sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]};
            if (!area.isEmpty()) quads[count++] = {area, source, displayedColor()};
        }
    }
    renderer.draw({m_frame->texture(), shader(), m_blend}, toWorld, std::span(quads).first(count));
}

}  // namespace qan
