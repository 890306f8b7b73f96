#pragma once

namespace qan::server {

/// Resting fills power up to here. Prizes and purchases may go beyond.
inline constexpr int kPowerCap = 120;

}  // namespace qan::server
