/*
 * Changes the campaign on the server's side: progress is written to the player and then pushed to
 * the game, while the strength of foes is a condition of the server.
 */
#include "support/CampaignSetup.h"

#include <gtest/gtest.h>

#include "Commands.h"
#include "campaign/Progress.h"

namespace qan::test {

void passStagesThrough(server::LocalServer& server, int levelId, int stageId, int stars) {
    protocol::MsgLevelListResponse levels;
    EXPECT_TRUE(server.withPlayer([&](server::Player& player) {
        server::Progress progress(player);
        progress.skipThrough(server::instanceNumber(levelId, stageId), stars);
        levels = progress.describeLevels();
    }));
    server.push(kLevelList.reply, levels);
}

void setFoes(server::LocalServer& server, Foes foes) {
    // A percentage of the usual strength: 1 is a hundredth of it, 20'000 two hundred times.
    const int percent = foes == Foes::Feeble ? 1 : foes == Foes::Usual ? 100 : 20'000;
    server.changeConditions([&](server::Conditions& conditions) { conditions.foeStrength = percent; });
}

}  // namespace qan::test
