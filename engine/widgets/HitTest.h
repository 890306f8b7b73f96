#pragma once

#include "core/Geometry.h"

namespace qan {

class Layer;
class Node;
struct Touch;

/// Whether the player sees `node` at a point of the world: the point is on it, it and its ancestors are visible, and
/// no scroll view or clip node around it cuts the point off. The dispatcher makes no such test; handlers do.
///
///     bool Badge::onTouchBegan(const Touch& touch) { return isShownAt(*this, touch.location); }
bool isShownAt(const Node& node, Vec2 world);
/// Only the last of those tests, for a node with a hit area of its own.
bool isClippedAt(const Node& node, Vec2 world);

/// For a button's moving touch: once it drags a scroll view around the button, cancels it for the button and gives it
/// to that view. True when it has.
bool yieldToScrollView(Layer& button, const Touch& touch);

}  // namespace qan
