#pragma once

namespace qan {

/// What a prize gives: the `type` of `PBPrizeData`.
enum QNPrizeType : int {
    kPrizeMoney = 0,
    kPrizeDiamond = 1,
    kPrizeGiftDiamond = 2,
    kPrizeCredit = 3,
    kPrizeItem = 4,
    kPrizePet = 5,
    kPrizePower = 7,
    kPrizeFate = 8,
    kPrizeExp = 11,
    kPrizeMetal = 16,
    kPrizeAule = 17,
};

}  // namespace qan
