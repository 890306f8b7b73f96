#pragma once

#include <string>

namespace qan {

/// Reports a fault of the program or its package: logs an error and, when the game is in a desktop window, shows the
/// system's message box and waits until it is closed.
void showMessageBox(const std::string& message, const std::string& title);

}  // namespace qan
