#pragma once

namespace qan {

/// Fills in the fates' screens and layout classes: the hunt and the fate bag.
void installFateFeature();

}  // namespace qan
