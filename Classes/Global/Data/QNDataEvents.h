#pragma once

/// The notifications that the player's data posts by itself, all without an object.
namespace qan {

/// Mail or a waiting prize has come or gone.
inline constexpr char kUIMessageChanged[] = "UIMessageChanged";
/// The online prize, or the time left until it, has changed.
inline constexpr char kUIOLPrizeCoolDownUpdate[] = "UIOLPrizeCoolDownUpdate";
/// The player has charged for the first time.
inline constexpr char kChargeFirstLocalPush[] = "ChargeFirstLocalPush";

}  // namespace qan
