/*
 * Lines up a container's children in child order, as a row from the left or a column from the top.
 * Most entry points first measure the children's scaled sizes and set the container's size from
 * them, then hand over to layOutRow or layOutColumn. That order matters, because layOutRow centres
 * each child in the height the container has at that moment.
 */
#include "UI/SortContainer.h"

#include <algorithm>

#include "scene/Node.h"

namespace qan {
namespace {

struct Extent {
    Size largest;
    Size sum;
    float gaps = 0;

    /// The gap with which a length is filled.
    float gapFor(float room) const { return gaps > 0 ? room / gaps : 0; }
};

Extent measure(const Node& container) {
    Extent extent;
    for (const Node* child : container.children()) {
        const Size size = child->scaledSize();
        extent.largest = {std::max(extent.largest.width, size.width), std::max(extent.largest.height, size.height)};
        extent.sum = {extent.sum.width + size.width, extent.sum.height + size.height};
    }
    // The count becomes a float before 1 is taken off, so an empty container gives 0 gaps and not
    // a wrapped-around number.
    extent.gaps = std::max(0.0f, static_cast<float>(container.children().size()) - 1);
    return extent;
}

/// From a child's lower left corner to its position.
Vec2 anchorOffset(const Node& child) {
    // A node that ignores its anchor is positioned by its unscaled lower left corner but still
    // scales about the anchor. At width 100, scale 0.5 and anchor 0.5 the offset is 25 - 50 = -25,
    // which puts the scaled left edge at 0.
    return child.ignoresAnchor() ? child.scaledSize().at(child.anchor()) - child.size().at(child.anchor())
                                 : child.scaledSize().at(child.anchor());
}

void layOutRow(Node& container, float gap) {
    float x = 0;
    for (Node* child : container.children()) {
        const Vec2 offset = anchorOffset(*child);
        const float bottom = (container.size().height - child->scaledSize().height) / 2;
        child->setPosition({x + std::trunc(offset.x), std::trunc(offset.y + bottom)});
        x += child->scaledSize().width + gap;
    }
}

void layOutColumn(Node& container, float top, float gap) {
    for (Node* child : container.children()) {
        const Vec2 offset = anchorOffset(*child);
        const float bottom = top - child->scaledSize().height;
        child->setPosition({std::trunc(offset.x), bottom + std::trunc(offset.y)});
        top = bottom - gap;
    }
}

}  // namespace

void sortContainerNode(Node& container, float spacing) {
    const Extent extent = measure(container);
    container.setSize({extent.sum.width + extent.gaps * spacing, extent.largest.height});
    layOutRow(container, spacing);
}

void sortContainerNodeAverage(Node& container, float width) {
    const Extent extent = measure(container);
    container.setSize({width, extent.largest.height});
    // Three children of 60 in a width of 300 get gaps of 120 / 2 = 60. A single child gets gap 0
    // and stands at the left; children wider than the room get a negative gap and overlap.
    layOutRow(container, extent.gapFor(width - extent.sum.width));
}

void sortContainerNodeV(Node& container, float spacing) {
    const Extent extent = measure(container);
    container.setSize({extent.largest.width, extent.sum.height + extent.gaps * spacing});
    layOutColumn(container, container.size().height, spacing);
}

void sortContainerNodeAVVertical(Node& container, float spacing) {
    // Leaves the container's size alone, and starts the first child one spacing below the top.
    layOutColumn(container, container.scaledSize().height - spacing, spacing);
}

void sortContainerNodeVertical(Node& container, float height) {
    const Extent extent = measure(container);
    container.setSize({extent.largest.width, height});
    // Gaps take a quarter of an even share: three children of 100 in a height of 400 get 50 / 4 =
    // 12.5, and the remaining 75 stays below the last one.
    layOutColumn(container, height, extent.gapFor(height - extent.sum.height) / 4);
}

}  // namespace qan
