#pragma once

namespace qan::server {

/// What it costs to set the fate hunt at its top level; the client is told at login.
inline constexpr int kFateHuntLockDiamonds = 200;

}  // namespace qan::server
