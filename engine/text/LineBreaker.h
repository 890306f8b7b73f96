#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace qan {

/// The characters [begin, end) of a text that share a line.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// The line ends inside a word that was too long for any line.
    bool splitsWord = false;
};

/// Splits a text into lines no wider than `maxWidth` (0: only at newlines). `advances` holds each character's width.
///
/// Latin text breaks after spaces and hyphens; Chinese breaks anywhere except before closing and after opening
/// punctuation. The spaces at a break belong to neither line. There is always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

}  // namespace qan
