/*
 * Makes the label from a strip of digit pictures that starts at '0'.
 */
#include "UI/Qan/StarDigits.h"

#include <string>

#include "text/CharMapLabel.h"

namespace qan {
namespace {

constexpr Size kStarDigit{69, 72};
// Each further digit adds 69 - 20 = 49.
constexpr float kStarDigitSpacing = -20;

}  // namespace

CharMapLabel* makeStarDigits(int stars) {
    auto* digits =
        create<CharMapLabel>(std::to_string(stars), "fonts/star_num_big.png", kStarDigit, '0', kStarDigitSpacing);
    if (digits) digits->setAnchor({0, 0});
    return digits;
}

}  // namespace qan
