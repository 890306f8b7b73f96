#pragma once

#include "core/Geometry.h"

namespace qan {

class Node;

/// Whether the player sees `node` at a point of the world: the point is on it, it and its ancestors are visible, and
/// no scroll view or clip node around it cuts the point off. The dispatcher makes no such test; handlers do.
///
///     bool Badge::onTouchBegan(const Touch& touch) { return isShownAt(*this, touch.location); }
bool isShownAt(const Node& node, Vec2 world);

}  // namespace qan
