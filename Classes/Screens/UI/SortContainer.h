#pragma once

/// Ways to line up the children of a node, in their order and by their scaled sizes.
namespace qan {

class Node;

/// A row, centred in height. The container takes its size.
void sortContainerNode(Node& container, float spacing);
/// A row spread evenly over a width. The container takes its size.
void sortContainerNodeAverage(Node& container, float width);
/// A column from the top down, aligned left. The container takes its size.
void sortContainerNodeV(Node& container, float spacing);
/// A column that hangs one spacing below the top of the container, which keeps its size.
void sortContainerNodeAVVertical(Node& container, float spacing);
/// A column from the top of a height, with a quarter of the gaps that would fill it. The container takes that height.
void sortContainerNodeVertical(Node& container, float height);

}  // namespace qan
