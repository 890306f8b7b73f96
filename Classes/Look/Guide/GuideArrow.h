#pragma once

#include <string>

#include "core/Geometry.h"

namespace qan {

class Node;

/// Where an arrow points. The numbers are those of the guides' rows.
enum class QNGuideArrowDirection { Up, Down, Left, Right, None };

/// A bobbing arrow with its tip at a point, and a hint in a bubble at its tail.
Node* createGuideArrow(Vec2 point, QNGuideArrowDirection direction, const std::string& hint);
/// Adds one above all that a parent holds, and returns it.
Node* showGuideArrow(Node& parent, Vec2 point, QNGuideArrowDirection direction, const std::string& hint);

}  // namespace qan
