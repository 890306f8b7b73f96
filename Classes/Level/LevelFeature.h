#pragma once

namespace qan {

/// Registers the layout classes of the level screens, and fills their hooks.
void installLevelFeature();

}  // namespace qan
