#pragma once

namespace qan {

class Node;

enum class PopIn { Yes, No };

/// Shows a node in the middle of the running screen, which is dimmed and takes no touches until the pop-up is closed.
/// Does nothing for null, so that a layout that could not be read needs no test of its own.
void showPopup(Node* node, PopIn popIn = PopIn::Yes);

/// Closes the pop layer that a node is or is in, on whichever screen and whatever lies above it. A node that is in no
/// pop layer is just removed.
void closePopup(Node& node);

}  // namespace qan
