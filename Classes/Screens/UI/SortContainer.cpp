/*
 * Gives a container the size its children call for, or the width or height asked of it, then
 * leaves the placing to the row and column steps of LineUp; one column leaves the size alone.
 */
#include "UI/SortContainer.h"

#include "Widgets/LineUp.h"
#include "scene/Node.h"

namespace qan {

void sortContainerNode(Node& container, float spacing) {
    container.setSize(measureChildren(container).asRow(spacing));
    lineUpRow(container, container.size().height, spacing);
}

void sortContainerNodeAverage(Node& container, float width) {
    const ChildExtent extent = measureChildren(container);
    container.setSize({width, extent.largest.height});
    // Children of 100, 100 and 100 in a width of 400 get gaps of 50. A lone child gets no gap and
    // stays at the left.
    lineUpRow(container, container.size().height, extent.gapForWidth(width));
}

void sortContainerNodeV(Node& container, float spacing) {
    container.setSize(measureChildren(container).asColumn(spacing));
    lineUpColumn(container, container.size().height, spacing);
}

void sortContainerNodeAVVertical(Node& container, float spacing) {
    lineUpColumn(container, container.scaledSize().height - spacing, spacing);
}

void sortContainerNodeVertical(Node& container, float height) {
    const ChildExtent extent = measureChildren(container);
    container.setSize({extent.largest.width, height});
    // Three children with heights adding up to 200 in a height of 400 would need gaps of 100, so
    // they get 25.
    lineUpColumn(container, height, extent.gapForHeight(height) / 4);
}

}  // namespace qan
