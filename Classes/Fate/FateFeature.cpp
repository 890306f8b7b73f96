#include "Fate/FateFeature.h"

#include "UI/Screens.h"

namespace qan {

void installFateFeature() {
    // The hunt and the fate bag fill in their rows of the table of screens here as they come.
}

}  // namespace qan
