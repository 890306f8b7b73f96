// The arena: its stages scrolled from the opponents to the top ten and back, and a challenge fought.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "Battle/QNBattleScene.h"
#include "Benchmark.h"
#include "Homeland/QNMainScene1.h"
#include "PvP/QNPvPCards.h"
#include "PvP/QNPvPScene.h"
#include "TimedPlay.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/GameDriver.h"

namespace qan::bench {
namespace {

using test::GameDriver;
using test::named;

// The same count serves both directions, so the way back is as long as the way there and the
// opponents are in reach again for the tap.
constexpr int kDrags = 8;

const char* sceneOf(const GameDriver& game) {
    // The battle is asked for first, so that its frames are not named after the arena even if that
    // still lies beneath.
    if (game.sees(test::ofClass<QNBattleScene>())) return nullptr;
    return game.find<QNPvPScene>() ? "arena" : nullptr;
}

void run(Report& report) {
    TimedPlay play(sceneOf);
    GameDriver& game = play.game();
    game.surface();
    test::arriveAsVeteran(game);
    game.waitFor<QNMainScene1>().setOffset(-5000);
    game.tap(named("m_pvp"));
    QNPvPScene& arena = game.waitFor<QNPvPScene>();
    // Counting starts only after the replies and a short rest, which keeps the arrival's loading
    // out of the figures.
    game.waitForReplies();
    game.wait(0.5f);
    play.count(true);
    // Each drag covers 410 units, from 560 to 150, so eight make 3280 in one direction.
    for (int drag = 0; drag < kDrags; ++drag) game.drag(Vec2{700, 560}, Vec2{700, 150});
    game.wait(0.5f);
    for (int drag = 0; drag < kDrags; ++drag) game.drag(Vec2{700, 150}, Vec2{700, 560});
    game.wait(0.5f);
    QNPlayerStage* opponent = arena.getStage(3, false);
    // Without a player on the stage there is no challenge to fight, so the run fails here instead
    // of reporting figures that lack it.
    if (!opponent || !opponent->player()) throw std::runtime_error("The arena offers no opponent");
    game.tap(opponent);
    test::watchBattle(game);
    game.wait(1);
    play.count(false);
    play.reportScene(report, "arena");
    if (const auto errors = game.takeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("The game logged errors: {}", fmt::join(errors, "; ")));
    }
}

const Benchmark kArena("arena", run, Benchmark::Naming::Bare);

}  // namespace
}  // namespace qan::bench
