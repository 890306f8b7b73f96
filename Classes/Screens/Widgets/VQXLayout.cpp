/*
 * Places children in rows or columns in two ways. The addChild methods append one node at a time
 * and use the layout's own size as the running end of the line, which is why removeAllChildren
 * sets it to zero. The layout methods instead measure the children already there and line them all
 * up again.
 */
#include "Widgets/VQXLayout.h"

#include <algorithm>

#include "Widgets/LineUp.h"

namespace qan {
namespace {

constexpr float kColumnLift = 21;
/// How much of a spread row's spare height lies below a child.
constexpr float kLowered = 1.0f / 3;

/// From a node's lower left corner to its anchor.
Vec2 anchorOffset(const Node& node) {
    return node.size().at(node.anchor());
}

}  // namespace

void VQXLayout::removeAllChildren() {
    Node::removeAllChildren();
    setSize({});
}

void VQXLayout::addChildL2R(Node* node, float gap) {
    if (node) appendToRow(*node, size().width + gap + anchorOffset(*node).x, gap);
}

void VQXLayout::addChildR2L(Node* node, float gap) {
    // In an empty layout, a node 40 wide with a centred anchor and a gap of 10 goes to x = -(0 +
    // 10 + 20) = -30 and covers -50 to -10. The width is then 50, where the next node starts
    // counting.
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

void VQXLayout::layoutHorizonBySpace(float space, bool resize) {
    // Measured before lining up, because the row is placed by the layout's height; without resize
    // the scaled size supplies it.
    if (resize) setSize(measureChildren(*this).asRow(space));
    lineUpRow(*this, (resize ? size() : scaledSize()).height, space);
}

void VQXLayout::layoutHorizonByAverage(float width, bool resize) {
    const ChildExtent extent = measureChildren(*this);
    // The gap comes from the width argument even without resize; only the height is then the
    // layout's present one.
    if (resize) setSize({width, extent.largest.height});
    lineUpRow(*this, size().height, extent.gapForWidth(width), kLowered);
}

void VQXLayout::layoutVerticalBySpace(float space, bool resize) {
    if (resize) setSize(measureChildren(*this).asColumn(space));
    lineUpColumn(*this, (resize ? size() : scaledSize()).height + kColumnLift, space);
}

void VQXLayout::layoutVerticalByAverage(float height, bool resize) {
    const ChildExtent extent = measureChildren(*this);
    if (resize) setSize({extent.largest.width, height});
    lineUpColumn(*this, size().height, extent.gapForHeight(height));
}

}  // namespace qan
