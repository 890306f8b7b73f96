#pragma once

#include <string>

/// The way from the town through the level screens onto a stage's map, all by taps.
///
///     arriveAsNewRole(*this);
///     enterStageFromTown(*this, "Clover Gate");
///     playInstance(*this);
namespace qan::test {

class GameDriver;

/// Taps the town's airship, and waits for the level screen to settle.
void boardTheAirship(GameDriver& game);
/// Taps a stage by its name on the level page that is shown, and waits for its detail.
void openDetail(GameDriver& game, const std::string& stage);
/// Taps the detail's button to set out, and waits for the map to be on stage.
void setOut(GameDriver& game);
/// All three: from the town onto the map of a stage of the level page that the airship opens on.
void enterStageFromTown(GameDriver& game, const std::string& stage);
/// Boards the airship, turns back to the page of a stage of an earlier level, plays it through, and comes back to the
/// town.
void replayStageFromTown(GameDriver& game, const std::string& stage);

}  // namespace qan::test
