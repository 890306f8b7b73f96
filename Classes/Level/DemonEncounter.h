#pragma once

namespace qan {

/// After a sweep that has roused a demon: plays the encounter on the running screen, and then shows the demon.
void meetDemon();

}  // namespace qan
