#pragma once

#include "LocalServer.h"

// Puts the role that logged in last at some point of the campaign.

namespace qan::test {

/// Marks every normal stage up to this one as passed, and pushes the new list of levels with the missions and
/// functions that follow. The team is no stronger for it: see `setFoes`.
void passStagesThrough(server::LocalServer& server, int levelId, int stageId, int stars = 3);

enum class Foes {
    Feeble,  ///< Any blow fells them.
    Usual,
    Unbeatable,  ///< The team falls within a few rounds.
};

void setFoes(server::LocalServer& server, Foes foes);

}  // namespace qan::test
