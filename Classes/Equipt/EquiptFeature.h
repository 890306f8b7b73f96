#pragma once

namespace qan {

/// The forge: strengthening the gear that the hero and the pets wear.
void installEquiptFeature();

}  // namespace qan
