#include "Pets/PetMarks.h"

#include "actions/Actions.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"

namespace qan {
namespace {

constexpr Size kStarDigit{69, 72};
constexpr float kStarDigitSpacing = -20;
constexpr float kBlinkFade = 0.5f;
constexpr float kBlinkPause = 0.2f;

}  // namespace

CharMapLabel* makeStarDigits(int stars) {
    auto* digits =
        create<CharMapLabel>(std::to_string(stars), "fonts/star_num_big.png", kStarDigit, '0', kStarDigitSpacing);
    if (digits) digits->setAnchor({0, 0});
    return digits;
}

void showEvolveBadge(Sprite& badge, EvolveState state) {
    badge.stopAllActions();
    badge.setOpacity(255);
    switch (state) {
        case EvolveState::LevelTooLow: return badge.setFrame("pet_label5.png");
        case EvolveState::MaterialMissing: return badge.setFrame("pet_label4.png");
        case EvolveState::Ready: break;
    }
    badge.setFrame("pet_label3.png");
    badge.runAction(act::forever(act::sequence(act::fadeOut(kBlinkFade), act::delay(kBlinkPause),
                                               act::fadeIn(kBlinkFade), act::delay(kBlinkPause))));
}

}  // namespace qan
