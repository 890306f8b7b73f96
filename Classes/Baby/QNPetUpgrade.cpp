/*
 * Gives the level-up page its frame: the title, both purses and their place.
 */
#include "Baby/QNPetUpgrade.h"

namespace qan {

const QNScreenFrame QNPetUpgrade::kFrame{
    .title = "Main.PetUpgrade", .coins = kCoinPurse | kDiamondPurse, .coinsFromTopLeft = {220, -55}, .sounds = true};

}  // namespace qan
