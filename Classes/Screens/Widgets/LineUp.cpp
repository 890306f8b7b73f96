/*
 * Measures the children of a node and places them in a row or a column, in the order in which the
 * node holds them. The measuring changes nothing, so callers can work out a size or a gap from it
 * before they place anything. Placing does not resize the container.
 */
#include "Widgets/LineUp.h"

#include <algorithm>
#include <cmath>

#include "scene/Node.h"

namespace qan {
namespace {

/// From a child's lower left corner to its position.
Vec2 anchorOffset(const Node& child) {
    // For a child that ignores its anchor, only the shift caused by scaling remains; at scale 1
    // both terms are equal and the offset is zero.
    return child.ignoresAnchor() ? child.scaledSize().at(child.anchor()) - child.size().at(child.anchor())
                                 : child.scaledSize().at(child.anchor());
}

}  // namespace

ChildExtent measureChildren(const Node& container) {
    ChildExtent extent;
    for (const Node* child : container.children()) {
        const Size size = child->scaledSize();
        extent.largest = {std::max(extent.largest.width, size.width), std::max(extent.largest.height, size.height)};
        extent.sum = {extent.sum.width + size.width, extent.sum.height + size.height};
    }
    // The count becomes a float before the subtraction, so an empty container gives -1, which is
    // raised to 0, rather than an unsigned wrap.
    extent.gaps = std::max(0.0f, static_cast<float>(container.children().size()) - 1);
    return extent;
}

void lineUpRow(Node& container, float height, float gap, float shareBelow) {
    float x = 0;
    for (Node* child : container.children()) {
        const Vec2 offset = anchorOffset(*child);
        // A child 20 high in a row of 50 has 30 free; with a share of 0.5 its bottom lies at 15.
        const float bottom = (height - child->scaledSize().height) * shareBelow;
        // Across the row only the anchor offset is cut to a whole number, so fractions in widths
        // and gaps still add up correctly.
        child->setPosition({x + std::trunc(offset.x), std::trunc(offset.y + bottom)});
        x += child->scaledSize().width + gap;
    }
}

void lineUpColumn(Node& container, float top, float gap) {
    for (Node* child : container.children()) {
        const Vec2 offset = anchorOffset(*child);
        const float bottom = top - child->scaledSize().height;
        child->setPosition({std::trunc(offset.x), bottom + std::trunc(offset.y)});
        // From a top of 100, a child 30 high has its bottom at 70, and with a gap of 10 the next
        // one starts at 60.
        top = bottom - gap;
    }
}

}  // namespace qan
