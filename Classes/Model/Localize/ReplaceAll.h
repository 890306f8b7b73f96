#pragma once

#include <string>
#include <string_view>

namespace qan {

/// Replaces every occurrence, from left to right. What has been put in is not searched again.
inline std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace qan
