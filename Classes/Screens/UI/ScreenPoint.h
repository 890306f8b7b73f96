#pragma once

#include "core/Geometry.h"

namespace qan {

class Node;

/// The nine anchors of the window.
enum VQXAlignment {
    kAlignBottomLeft,
    kAlignBottom,
    kAlignBottomRight,
    kAlignLeft,
    kAlignCenter,
    kAlignRight,
    kAlignTopLeft,
    kAlignTop,
    kAlignTopRight,
};

/// The point that lies at an offset from one of the window's anchors.
Vec2 VQXGetScreenPoint(Vec2 offset, VQXAlignment alignment);
inline Vec2 VQXGetScreenPoint(float x, float y, VQXAlignment alignment) {
    return VQXGetScreenPoint({x, y}, alignment);
}

/// The margin on each side of the design area, in a window that is wider than it.
float getHorizonSpace();

/// Puts a node in the middle of a window-sized parent, and makes it scale about its own middle.
void centerInWindow(Node& node);

}  // namespace qan
