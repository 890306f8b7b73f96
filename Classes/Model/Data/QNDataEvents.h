#pragma once

/// The notifications of changes in the player's data, all without an object.
namespace qan {

/// Mail or a waiting prize has come or gone.
inline constexpr char kUIMessageChanged[] = "UIMessageChanged";
/// The online prize, or the time left until it, has changed.
inline constexpr char kUIOLPrizeCoolDownUpdate[] = "UIOLPrizeCoolDownUpdate";
/// The player has charged for the first time.
inline constexpr char kChargeFirstLocalPush[] = "ChargeFirstLocalPush";
/// A function has opened.
inline constexpr char kOpenFuncUINotify[] = "OpenFuncUINotify";
/// The sign-in calendar has changed: the event of `QNSlice::Signin`.
inline constexpr char kUISignChanged[] = "UISignChanged";
/// A mission has been handed in.
inline constexpr char kUIMissionFinished[] = "UIMissionFinished";

}  // namespace qan
