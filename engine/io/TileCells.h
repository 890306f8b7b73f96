#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qan {

/// Decodes the text of a tile layer that should hold `expectedCount` cells. Damaged text gives another count.
std::vector<uint32_t> decodeTileCells(std::string_view text, std::string_view encoding, std::string_view compression,
                                      size_t expectedCount);

}  // namespace qan
