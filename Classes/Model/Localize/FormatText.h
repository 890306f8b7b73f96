#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace qan {

/// One value for a text's placeholder. It only refers to a string, so it lives no longer than the call.
struct TextArgument {
    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> TextArgument(T number) : value(static_cast<int64_t>(number)) {}
    TextArgument(double number) : value(number) {}
    TextArgument(std::string_view string) : value(string) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string fillPlaceholders(std::string_view pattern, std::span<const TextArgument> arguments);

/// Fills a pattern that comes from a table or from the server, and so cannot be trusted as a printf format.
///
/// A pattern with numbered placeholders has the first "{0}", the first "{1}" and so on filled, and its percent signs
/// are plain text. Any other has its conversions ("%d", "%s", "%02d", "%.1f", "%%") filled in order. An argument of
/// the wrong type is written as what it is, a placeholder without an argument stays, and what an argument brings in is
/// never read as a placeholder. Without arguments the pattern comes back as it is.
template <typename... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    const std::array<TextArgument, sizeof...(Args)> arguments{TextArgument(args)...};
    return fillPlaceholders(pattern, arguments);
}

}  // namespace qan
