/*
 * Builds a row or column in two ways: by appending nodes one at a time, or by arranging the
 * children that are already there. The append methods use the layout's own size as their cursor,
 * so each one reads the size, places the node and then enlarges the size; setting the size in
 * between moves the next node. The layout methods ignore that cursor and work from the children's
 * scaled sizes, in child order.
 */
#include "Widgets/VQXLayout.h"

#include <algorithm>
#include <cmath>

namespace qan {
namespace {

// The whole column of layoutVerticalBySpace stands this much higher than the height it is given.
constexpr float kColumnLift = 21;
// How much of a row's spare height lies below a child.
constexpr float kCentered = 1.0f / 2;
constexpr float kLowered = 1.0f / 3;

/// From a node's lower left corner to its anchor.
Vec2 anchorOffset(const Node& node) {
    return node.size().at(node.anchor());
}

}  // namespace

void VQXLayout::removeAllChildren() {
    Node::removeAllChildren();
    // Sends the append methods back to the start; with the old size the next node would be placed
    // after children that are gone.
    setSize({});
}

void VQXLayout::addChildL2R(Node* node, float gap) {
    // The gap also goes before the first node: a node 40 wide with gap 10 in an empty layout
    // starts at 10, and the width becomes 50. A null node adds neither itself nor its gap.
    if (node) appendToRow(*node, size().width + gap + anchorOffset(*node).x, gap);
}

void VQXLayout::addChildR2L(Node* node, float gap) {
    // The row grows into negative x while the width stays positive. At width 100 and gap 10, a
    // centred node 40 wide lands at -130, covers -150 to -110, and the width becomes 150.
    if (node) appendToRow(*node, -(size().width + gap + anchorOffset(*node).x), gap);
}

void VQXLayout::addChildT2B(Node* node, float gap) {
    if (node) appendToColumn(*node, -(size().height + gap + anchorOffset(*node).y), gap);
}

void VQXLayout::addChildB2T(Node* node, float gap) {
    if (node) appendToColumn(*node, size().height + gap + anchorOffset(*node).y, gap);
}

void VQXLayout::appendToRow(Node& node, float x, float gap) {
    addChild(&node)->setPosition({x, anchorOffset(node).y});
    setSize({size().width + gap + node.size().width, std::max(size().height, node.size().height)});
}

void VQXLayout::appendToColumn(Node& node, float y, float gap) {
    addChild(&node)->setPosition({anchorOffset(node).x, y});
    setSize({std::max(size().width, node.size().width), size().height + gap + node.size().height});
}

VQXLayout::Measures VQXLayout::measure() const {
    Measures all;
    for (const auto& child : children()) {
        const auto [width, height] = child->scaledSize();
        all.total = {all.total.width + width, all.total.height + height};
        all.largest = {std::max(all.largest.width, width), std::max(all.largest.height, height)};
    }
    return all;
}

float VQXLayout::gapCount() const {
    return std::max(static_cast<float>(children().size()) - 1, 0.0f);
}

void VQXLayout::placeRow(float height, float gap, float shareBelow) {
    float x = 0;
    for (const auto& child : children()) {
        const Size box = child->scaledSize();
        const Vec2 anchor = box.at(child->anchor());
        // Of 30 units of spare height, kCentered leaves 15 below the child and kLowered 10.
        child->setPosition({x + std::trunc(anchor.x), std::trunc(anchor.y + (height - box.height) * shareBelow)});
        x += box.width + gap;
    }
}

void VQXLayout::layoutHorizonBySpace(float space, bool resize) {
    const Measures all = measure();
    if (resize) setSize({all.total.width + space * gapCount(), all.largest.height});
    placeRow(resize ? size().height : scaledSize().height, space, kCentered);
}

void VQXLayout::layoutHorizonByAverage(float width, bool resize) {
    const Measures all = measure();
    if (resize) setSize({width, all.largest.height});
    // The lower bound of 1 keeps an only child from dividing by zero. The requested width sets the
    // gap even when the layout isn't resized: 300 with three children of 60 gives 120 / 2 = 60.
    placeRow(size().height, (width - all.total.width) / std::max(gapCount(), 1.0f), kLowered);
}

void VQXLayout::layoutVerticalBySpace(float space, bool resize) {
    const Measures all = measure();
    if (resize) setSize({all.largest.width, all.total.height + space * gapCount()});
    float top = (resize ? size().height : scaledSize().height) + kColumnLift;
    for (const auto& child : children()) {
        const Size box = child->scaledSize();
        const Vec2 anchor = box.at(child->anchor());
        // The distance from the child's top edge down to its anchor is what gets truncated, so top
        // edges keep their exact spacing up to that rounding.
        child->setPosition({std::trunc(anchor.x), top - std::trunc(box.height - anchor.y)});
        top -= box.height + space;
    }
}

void VQXLayout::layoutVerticalByAverage(float height, bool resize) {
    const Measures all = measure();
    if (resize) setSize({all.largest.width, height});
    // Becomes negative when the children are taller than the requested height, and they then
    // overlap.
    const float gap = (height - all.total.height) / std::max(gapCount(), 1.0f);
    float top = size().height;
    for (const auto& child : children()) {
        const Size box = child->scaledSize();
        const Vec2 anchor = box.at(child->anchor());
        child->setPosition({std::trunc(anchor.x), top - box.height + std::trunc(anchor.y)});
        top -= box.height + gap;
    }
}

}  // namespace qan
