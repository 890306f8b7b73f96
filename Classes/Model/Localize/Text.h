#pragma once

#include "Localize/QNLocalizeManager.h"

namespace qan {

/// The text of a key in the main table, with its placeholders filled: `text("Shop.LimitVip", level)`.
template <typename... Args>
std::string text(std::string_view key, const Args&... args) {
    return QNLocalizeManager::sharedInstance().getTip(key, args...);
}

}  // namespace qan
