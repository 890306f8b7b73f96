#pragma once

namespace qan {

/// The arena: its screen, stages, cards and pop-ups.
void installPvPFeature();

}  // namespace qan
