#pragma once

#include "Data/PetFormulas.h"
#include "UI/Qan/StarDigits.h"

/// The small marks that pet rows and cards share.
namespace qan {

class Sprite;

/// Shows how near a pet is to evolving; a pet that is ready blinks for ever.
void showEvolveBadge(Sprite& badge, EvolveState state);

}  // namespace qan
