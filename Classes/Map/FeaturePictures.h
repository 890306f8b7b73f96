#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qan {

/// The picture that introduces a feature on entering an instance, if one is due, and counts it as shown: each is due
/// three times a day. `levelPosition` counts from 1 in the list of normal levels.
std::optional<std::string> takeFeaturePicture(int levelPosition, int instId);

/// Pops a picture up until it is tapped. Without `onTap`, it also goes by itself after a while.
void showFeaturePicture(const std::string& picture, std::function<void()> onTap = {});

}  // namespace qan
