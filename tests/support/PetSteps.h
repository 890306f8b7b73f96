#pragma once

/// The player's steps on the roster.
///
///     openRosterByRoleButton(*this);
///     flingCarousel(*this, -500);
namespace qan::test {

class GameDriver;

/// From the town, by the portrait on the role panel.
void openRosterByRoleButton(GameDriver& game);
/// The finger lifts at full speed, and the carousel coasts on and snaps; negative goes on to later cards.
void flingCarousel(GameDriver& game, float distance);
/// A slow drag, which leaves the carousel where the finger stops, a number of cells on.
void slideCarousel(GameDriver& game, int cells);
/// Flings until the carousel rests at its last card, or at its first.
void flingToEnd(GameDriver& game, bool last);

}  // namespace qan::test
