#pragma once

#include <functional>
#include <string>

namespace qan {

/// Plays a layout's timeline in the middle of the running screen, which takes no touches meanwhile. The effect
/// removes itself before it calls back, and it calls back however it ends: see `QNEffectRun`.
void showPopEffect(const std::string& layout, std::function<void()> onEnd = {});

}  // namespace qan
