/*
 * Strings the driver's taps and waits into the way from the town to a stage and back. Each step
 * waits for the screen that the next one taps on, so the order matters.
 */
#include "support/LevelSteps.h"

#include "Level/QNInstDetail.h"
#include "Level/QNLevelScene.h"
#include "Localize/Text.h"
#include "Map/QNMapLayer.h"
#include "support/Arrival.h"
#include "support/GameDriver.h"
#include "support/MapSteps.h"

namespace qan::test {

void boardTheAirship(GameDriver& game) {
    game.tapAt(game.placeOf(named("m_adv")));
    game.waitFor<QNLevelScene>();
    game.wait(1);
}

void openDetail(GameDriver& game, const std::string& stage) {
    game.tap(stage);
    game.waitFor<QNInstDetail>();
    game.wait(0.5f);
}

void setOut(GameDriver& game) {
    game.tap(text("Level.Enter"));
    game.waitFor<QNMapLayer>();
    game.waitUntil([] { return runningMap() && runningMap()->isOnStage(); });
}

void enterStageFromTown(GameDriver& game, const std::string& stage) {
    boardTheAirship(game);
    openDetail(game, stage);
    setOut(game);
}

void replayStageFromTown(GameDriver& game, const std::string& stage) {
    boardTheAirship(game);
    // The airship opens on the role's latest level.
    for (int page = 0; page < 20 && !game.sees(stage); ++page) {
        // Turns one page back and lets it settle before looking again. After 20 pages the loop
        // gives up, and openDetail then throws if the stage is still not found.
        game.tap(named("leftArrow"));
        game.wait(1);
    }
    openDetail(game, stage);
    setOut(game);
    playInstance(game);
    game.tap("Continue");
    // The second "Continue" does not always come, so it is looked for without waiting.
    if (game.sees("Continue")) game.tap("Continue");
    game.tap(named("closeLevels"));
    waitForTown(game);
}

}  // namespace qan::test
