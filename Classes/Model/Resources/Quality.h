#pragma once

#include "core/Color.h"

/// How the qualities look. An unknown one looks like the lowest.
namespace qan {

/// The frames of one quality.
struct QNQualityBorder {
    const char* card;
    const char* icon;
    const char* ribbon;
};

QNQualityBorder getPetQualityBorder(int quality);

Color getPetQualityColor(int quality);
inline Color getFateQualityColor(int quality) {
    return getPetQualityColor(quality);
}

}  // namespace qan
