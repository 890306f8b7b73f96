#pragma once

#include "Data/PetFormulas.h"

/// The small marks that pet rows and cards share.
namespace qan {

class CharMapLabel;
class Sprite;

/// The big golden star count, anchored at its lower left corner; its digits overlap a little.
CharMapLabel* makeStarDigits(int stars);

/// Shows how near a pet is to evolving; a pet that is ready blinks for ever.
void showEvolveBadge(Sprite& badge, EvolveState state);

}  // namespace qan
