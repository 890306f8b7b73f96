#pragma once

#include "Data/QNLevelProgress.h"

namespace qan {
class QNMapLayer;
}

/// Steps on the map of an instance, all by taps.
///
///     openInstance(*this, {1, 1});
///     playInstance(*this);
///     tap("Continue");
namespace qan::test {

class GameDriver;

/// Asks for an instance as the level screens do, but from any screen. The map replaces it, or lies over the town.
void openInstance(GameDriver& game, QNInstNumber inst, QNLevelKind kind = QNLevelKind::Normal);

/// The map of the running screen, also while a battle hides it; null on any other screen.
QNMapLayer* runningMap();

/// Taps the place of that number, and waits for nothing.
void tapGrid(GameDriver& game, int gridNo);
/// Taps talks, pictures and a boss's board away and watches battles, until the hero may walk on, or the result or a
/// defeat is shown.
void settleMap(GameDriver& game);
/// Goes from platform to platform up to a place that has been uncovered, and sees its event through.
void walkToGrid(GameDriver& game, int gridNo);

/// Explores every branch, wins every battle and opens the chest. Ends with the result on screen; a defeat throws.
void playInstance(GameDriver& game);

}  // namespace qan::test
