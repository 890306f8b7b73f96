/*
 * Turns an anchor and an offset into a window point, and centres nodes by it.
 */
#include "UI/ScreenPoint.h"

#include "UI/UIConstants.h"
#include "scene/Node.h"
#include "scene/Viewport.h"

namespace qan {

Vec2 VQXGetScreenPoint(Vec2 offset, VQXAlignment alignment) {
    // kAlignRight is 5: column 2, row 1, halved to (1, 0.5), the middle of the right edge.
    const Vec2 columnAndRow{alignment % 3, alignment / 3};
    return windowSize().at(columnAndRow / 2) + offset;
}

float getHorizonSpace() {
    return (windowSize().width - kStandardWidth) / 2;
}

void centerInWindow(Node& node) {
    node.setAnchor(kAnchorCenter);
    node.setIgnoresAnchor(true);
    // On whole points, or its text would blur.
    const Vec2 corner = VQXGetScreenPoint(-node.size().center(), kAlignCenter);
    node.setPosition({std::floor(corner.x), std::floor(corner.y)});
}

}  // namespace qan
