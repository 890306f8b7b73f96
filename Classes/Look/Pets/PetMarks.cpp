/*
 * Sets a badge's picture by the evolve state and makes it blink when the pet is ready.
 */
#include "Pets/PetMarks.h"

#include "actions/Actions.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr float kBlinkFade = 0.5f;
constexpr float kBlinkPause = 0.2f;

}  // namespace

void showEvolveBadge(Sprite& badge, EvolveState state) {
    // A reused badge may be in the middle of a blink, so the old action is stopped and full
    // opacity restored before the new state is shown.
    badge.stopAllActions();
    badge.setOpacity(255);
    switch (state) {
        case EvolveState::LevelTooLow: return badge.setFrame("pet_label5.png");
        case EvolveState::MaterialMissing: return badge.setFrame("pet_label4.png");
        case EvolveState::Ready: break;
    }
    badge.setFrame("pet_label3.png");
    // One round takes 0.5 + 0.2 + 0.5 + 0.2 = 1.4 seconds.
    badge.runAction(act::forever(act::sequence(act::fadeOut(kBlinkFade), act::delay(kBlinkPause),
                                               act::fadeIn(kBlinkFade), act::delay(kBlinkPause))));
}

}  // namespace qan
