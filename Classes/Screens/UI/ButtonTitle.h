#pragma once

#include <string>

#include "widgets/Button.h"

namespace qan {

/// Gives a button's title a bitmap font, at a scale.
inline void modifyControlButton(Button& button, const std::string& fontFile, float scale) {
    button.setTitleFont(fontFile);
    button.setTitleScale(scale);
}

}  // namespace qan
