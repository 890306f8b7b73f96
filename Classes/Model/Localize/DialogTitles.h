#pragma once

/// The text keys of the standard message boxes' titles.
namespace qan {

inline constexpr char kNotifyInfo[] = "Notify.Info";
inline constexpr char kNotifyWarn[] = "Notify.Warn";
inline constexpr char kNotifyError[] = "Notify.Error";

}  // namespace qan
