#pragma once

#include <array>
#include <optional>

namespace qan {

class Node;

/// What a change brings to one attribute of a piece, as crafting and the forge show it.
struct QNAttributeChange {
    int id = 0;
    int now = 0;
    int after = 0;
};

/// How the rows of changes are laid out: the size of their words, and where each of the four labels stands from the
/// row's left; without places they share the width evenly.
struct QNAttributeRowLook {
    float fontSize = 24;
    float width = 0;
    std::optional<std::array<float, 4>> columns{};
};

/// Adds the row of one change to the parent: the attribute's name, its value now, an arrow, and its value after in
/// the green of a gain. The row's left middle stands at the parent's origin until its caller moves it.
Node* addAttributeRow(Node& parent, const QNAttributeChange& change, const QNAttributeRowLook& look);

}  // namespace qan
