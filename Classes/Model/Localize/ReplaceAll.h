#pragma once

#include <string>
#include <string_view>

namespace qan {

/// Replaces every occurrence, from left to right. What has been put in is not searched again.
inline std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t rest = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, rest)) {
        result.append(text.substr(rest, at - rest)).append(to);
        rest = at + from.size();
    }
    return result.append(text.substr(rest));
}

}  // namespace qan
