#pragma once

namespace qan {

/// The leaderboards.
void installTopListFeature();

}  // namespace qan
