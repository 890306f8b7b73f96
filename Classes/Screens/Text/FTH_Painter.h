#pragma once

#include "Text/FTH_Layout.h"
#include "render/Image.h"

namespace qan::FTH {

/// Paints a layout into the top left corner of a picture whose sides are powers of two. Whatever reaches outside the
/// layout's own width and height is cut off.
Image paint(const FTH_Layout& layout, const FTH_TextDefine& define);

}  // namespace qan::FTH
