#pragma once

#include <string>

/// The server's notices over the running screen, one at a time: the next shows once the last has been closed or has
/// floated away, on whichever screen then runs. Those that wait behind it are bounded, and the oldest go, so that a
/// flood of notices costs the game no more than a few of them do.
namespace qan {

/// A dialog with one button, under the title of that text key; see `UI/Dialogs.h`.
void showNotice(const std::string& message, const std::string& titleKey);

/// A line that floats up and fades; see `UI/Toasts.h`.
void showNoticeLine(const std::string& line);

}  // namespace qan
