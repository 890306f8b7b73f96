#pragma once

#include <string>

/// The player's steps on the roster.
///
///     openRosterByRoleButton(*this);
///     flingCarousel(*this, -500);
#include "support/Target.h"

namespace qan {
class QNPetCardCCB;
}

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

/// The card of the big cell.
QNPetCardCCB& bigCardOf(GameDriver& game);
/// Turns the carousel on, one card at a time, until the big card is that pet's.
void turnCarouselTo(GameDriver& game, int petId);
/// Turns to the pet, and taps its big card.
void pickFromCarousel(GameDriver& game, int petId);
/// An equipment or fate slot of the big card's overlay.
Target cardSlot(int index);

}  // namespace qan::test
