#pragma once

namespace qan::server {

/// One purchase of room for more pets: what it adds, and what it costs in diamonds.
inline constexpr int kPopulationPlaces = 5;
inline constexpr int kPopulationPrice = 50;

}  // namespace qan::server
