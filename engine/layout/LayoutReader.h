#pragma once

#include <string>
#include <string_view>

namespace qan {

class Node;

/// Builds the node tree of a layout file (see docs/layouts.md) and returns its root, autoreleased. ".ccbi" is added to
/// a path that lacks it. A file that cannot be built gives null, and an error in the log with the file and the line.
Node* readLayout(std::string path);

/// The same from memory; `name` stands for the file in the log.
Node* readLayoutText(std::string_view xml, std::string name = "layout");

}  // namespace qan
