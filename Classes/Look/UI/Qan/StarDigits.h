#pragma once

namespace qan {

class CharMapLabel;

/// A big golden star count, anchored at its lower left corner; its digits overlap a little, as a rating's do.
CharMapLabel* makeStarDigits(int stars);

}  // namespace qan
