#pragma once

#include <cstdint>
#include <string>

#include "core/Color.h"

/// Lines that float up over the running screen and fade. Toasts that come together are given orders 0, 1, 2 and so
/// on, and then follow one another.
namespace qan {

class Node;
class VQXPopInfo;

void showPopInfo(const std::string& line, Color color = kWhite, int order = 0);
void showPopInfo(Node* content, int order = 0);
/// The same, for one who waits for the toast to go: it removes itself once it has faded.
VQXPopInfo* showWatchedPopInfo(const std::string& line);

/// A gain of coins in green, or a loss in red.
void showCoinPopInfo(int64_t delta, int order = 0);

}  // namespace qan
