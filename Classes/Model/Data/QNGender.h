#pragma once

/// A role's gender, as the server sends it.
namespace qan {

inline constexpr int kGenderGirl = 0;
inline constexpr int kGenderBoy = 1;

}  // namespace qan
