#pragma once

#include "core/Geometry.h"

/// The steps that every way of lining up a node's children is made of. Children count at their scaled sizes.
namespace qan {

class Node;

struct ChildExtent {
    Size largest;
    Size sum;
    /// One fewer than there are children.
    float gaps = 0;

    Size asRow(float gap) const { return {sum.width + gaps * gap, largest.height}; }
    Size asColumn(float gap) const { return {largest.width, sum.height + gaps * gap}; }
    /// The gap with which a row fills a width, and a column a height.
    float gapForWidth(float width) const { return gaps > 0 ? (width - sum.width) / gaps : 0; }
    float gapForHeight(float height) const { return gaps > 0 ? (height - sum.height) / gaps : 0; }
};

ChildExtent measureChildren(const Node& container);

/// From the left edge. `shareBelow` is how much of the height that a child leaves free lies below it.
void lineUpRow(Node& container, float height, float gap, float shareBelow = 0.5f);
/// From `top` down, along the left edge.
void lineUpColumn(Node& container, float top, float gap);

}  // namespace qan
