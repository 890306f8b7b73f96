#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

/// The ways in which a layout writes its values. Each parser gives nothing for a text that is not wholly such a value.
namespace qan::layout {

/// The pieces between the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");
/// As `split`, into a few places: fills as many as there are, and counts the pieces, those that did not fit too.
std::size_t split(std::string_view text, std::span<std::string_view> pieces, std::string_view separators = " \t\r\n");

std::optional<float> parseNumber(std::string_view text);
std::optional<bool> parseFlag(std::string_view text);
std::optional<Color> parseColor(std::string_view text);
/// Two lengths, each of which may be a share of `parent`: "50% 100%-40".
std::optional<Vec2> parsePoint(std::string_view text, Size parent);
/// One number for both axes, or one for each.
std::optional<Vec2> parseScale(std::string_view text);

}  // namespace qan::layout
