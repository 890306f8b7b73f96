#pragma once

#include "Battle/BattleScreens.h"

namespace qan {

class VQXTransitDelegate;

/// Starts a transit into a battle above everything on stage, and returns it. The delegate must outlive it.
Node& runBattleTransit(BattleTransit kind, VQXTransitDelegate& delegate);

}  // namespace qan
