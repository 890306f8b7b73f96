#pragma once

#include "text/TextLabel.h"

namespace qan {

/// The theme's ink, which keeps a light caption legible over any picture.
inline constexpr TextOutline kCaptionOutline{2, {0x3d, 0x21, 0x14}};

}  // namespace qan
