#pragma once

#include <functional>
#include <string_view>

namespace qan {

class LayoutAttributes;
class Node;

/// The kinds of node that a layout can hold, and the attributes that they take.
namespace layout {

/// Makes the node of an element from the attributes of its kind. Null, with a fault noted, when that cannot be done.
Node* makeNode(std::string_view kind, LayoutAttributes& attributes);

/// Sets the attributes that every node takes.
void applyCommonAttributes(Node& node, LayoutAttributes& attributes);

/// False for a node that cannot be tapped.
bool setTapCallback(Node& node, std::function<void()> callback);

}  // namespace layout
}  // namespace qan
