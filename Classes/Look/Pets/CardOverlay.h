#pragma once

#include <string>

namespace qan {

class Node;

/// Makes a node an overlay of the big pet card: its size, centred on the card, a dark board and a golden title.
void dressCardOverlay(Node& overlay, const std::string& titleKey);

}  // namespace qan
