/*
 * Works the pet carousel with simulated fingers and taps, then waits a fixed time for it to come
 * to rest. The carousel and its big card are looked up anew by each step that needs them, and a
 * missing one throws a DriverError. Call these with the roster open, which openRosterByRoleButton
 * does from the town.
 */
#include "support/PetSteps.h"

#include <string>

#include "Pets/QNPetCard.h"
#include "Pets/QNPetCardSlots.h"
#include "Team/QNPetsList.h"
#include "UI/QNPetListView.h"
#include "input/TouchDispatcher.h"
#include "support/GameDriver.h"
#include "support/Target.h"

namespace qan::test {
namespace {

/// Along the small cells, where the carousel takes the finger.
constexpr Vec2 kOnSmallCells{600, 100};
constexpr int kMostFlings = 20;
constexpr int kMostTurns = 40;

QNPetListView& carouselOf(GameDriver& game) {
    auto* view = game.find<QNPetListView>();
    if (!view) throw DriverError("no pet carousel on the screen");
    return *view;
}

}  // namespace

void openRosterByRoleButton(GameDriver& game) {
    game.tap(named("m_heroicon"));
    game.waitFor(ofClass<QNPetsList>());
    game.wait(0.5f);
}

void flingCarousel(GameDriver& game, float distance) {
    const Vec2 from = carouselOf(game).toWorld(kOnSmallCells);
    constexpr int kSteps = 4;
    game.touch(TouchPhase::Began, from);
    // Spreads the way over four frames: -500 gives moves to -125, -250, -375 and -500. No frame
    // passes between the last move and the lift, so the finger does not come to rest first.
    for (int part = 1; part <= kSteps; ++part) {
        game.step();
        game.touch(TouchPhase::Moved, from + Vec2(distance * part / kSteps, 0));
    }
    game.touch(TouchPhase::Ended, from + Vec2(distance, 0));
    game.wait(1.5f);
}

void slideCarousel(GameDriver& game, int cells) {
    const Vec2 from = carouselOf(game).toWorld(kOnSmallCells);
    // A positive count drags the finger to the left: 2 cells move it by twice a small cell's
    // width.
    game.drag(from, from - Vec2(cells * QNPetListScene::kSmallCellSize.width, 0));
    game.wait(1);
}

void flingToEnd(GameDriver& game, bool last) {
    QNPetListView& view = carouselOf(game);
    const int end = last ? view.cellCount() - 1 : 0;
    // Returns after 20 flings at most, without an error, wherever the carousel then is.
    for (int fling = 0; fling < kMostFlings && view.firstIndex() != end; ++fling) {
        flingCarousel(game, last ? -500 : 500);
    }
}

QNPetCardCCB& bigCardOf(GameDriver& game) {
    QNPetListView& list = carouselOf(game);
    QNPetListViewCell* cell = list.cellAtIndex(list.firstIndex());
    // Null covers both a cell that is not there and a card of another type.
    auto* card = cell ? dynamic_cast<QNPetCardCCB*>(cell->card()) : nullptr;
    if (!card) throw DriverError("no big card");
    return *card;
}

void turnCarouselTo(GameDriver& game, int petId) {
    // The big card is fetched again on each round, as a turn brings up another. A pet that is
    // already there costs no tap, and the error comes after 40 taps in vain.
    for (int turns = 0; bigCardOf(game).petId() != petId; ++turns) {
        if (turns == kMostTurns) throw DriverError("pet " + std::to_string(petId) + " is not in the list");
        game.tap(named("nextPet"));
        game.wait(0.6f);
    }
}

void pickFromCarousel(GameDriver& game, int petId) {
    turnCarouselTo(game, petId);
    game.tapAt(bigCardOf(game).worldBox().center());
}

Target cardSlot(int index) {
    // The index is the cell's own, not its place among the matches; nth(0) then takes the first
    // cell that bears it.
    return Target("slot " + std::to_string(index),
                  [index](Node& node) {
                      const auto* cell = dynamic_cast<QNPetCardSlotCell*>(&node);
                      return cell && cell->index() == index;
                  })
        .nth(0);
}

}  // namespace qan::test
