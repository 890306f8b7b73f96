/*
 * Gives the evolution page its frame: the title, both purses and their place.
 */
#include "Baby/QNPetEvolve.h"

namespace qan {

const QNScreenFrame QNPetEvolve::kFrame{
    .title = "Main.PetEvolve", .coins = kCoinPurse | kDiamondPurse, .coinsFromTopLeft = {220, -55}, .sounds = true};

}  // namespace qan
