/*
 * Keeps one table row of colour and border pictures per quality, and reads both through `lookOf`
 * so that they share the same fallback.
 */
#include "Resources/Quality.h"

#include <iterator>

namespace qan {
namespace {

struct Look {
    Color color;
    QNQualityBorder border;
};

// The position is the quality, so the order matters. The last two differ in colour but share their
// borders.
constexpr Look kLooks[] = {
    {{255, 255, 255}, {"pet_white1.png", "pet_white2.png", "pet_white4.png"}},
    {{0, 255, 0}, {"pet_green1.png", "pet_green2.png", "pet_green4.png"}},
    {{33, 150, 207}, {"pet_blue1.png", "pet_blue2.png", "pet_blue4.png"}},
    {{165, 17, 164}, {"pet_purple1.png", "pet_purple2.png", "pet_purple4.png"}},
    {{253, 223, 100}, {"pet_yellow1.png", "pet_yellow2.png", "pet_yellow4.png"}},
    {{255, 116, 28}, {"pet_yellow1.png", "pet_yellow2.png", "pet_yellow4.png"}},
};

const Look& lookOf(int quality) {
    // With six rows, 5 is the highest quality known; 6 or -1 gives row 0.
    return kLooks[quality >= 0 && quality < std::ssize(kLooks) ? quality : 0];
}

}  // namespace

QNQualityBorder getPetQualityBorder(int quality) {
    return lookOf(quality).border;
}

Color getPetQualityColor(int quality) {
    return lookOf(quality).color;
}

}  // namespace qan
