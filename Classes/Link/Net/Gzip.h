#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qan {

/// The gzip form of `input`; nothing when the input is empty or the result is longer than `limit`.
std::optional<std::vector<uint8_t>> gzcompress(std::span<const uint8_t> input, size_t limit);

/// The content of a gzip stream; nothing when it is damaged, cut short or longer than `limit`.
std::optional<std::vector<uint8_t>> gzdecompress(std::span<const uint8_t> input, size_t limit);

}  // namespace qan
