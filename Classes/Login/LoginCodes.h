#pragma once

/// The codes of a game server's answer to a login.
namespace qan {

inline constexpr int kGameLoginRefused = -1;
inline constexpr int kGameLoginHasRole = 0;
inline constexpr int kGameLoginNeedsRole = 1;

}  // namespace qan
