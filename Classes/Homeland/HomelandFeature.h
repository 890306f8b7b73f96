#pragma once

namespace qan {

/// Registers the town's layout classes, and fills the hooks for menu entries and new functions.
void installHomelandFeature();

}  // namespace qan
