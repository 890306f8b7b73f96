#pragma once

#include <functional>

/// Meeting a demon, on a map or in a sweep. All of it happens on the running screen.
namespace qan {

void showDemonEncounter(std::function<void()> onEnd);
/// Asks for the player's demons, and shows the board of the first.
void showFirstDemon();

}  // namespace qan
