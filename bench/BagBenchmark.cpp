// The bags, full, their pages turned from end to end and back by swipes, on the veterans' world.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <stdexcept>

#include "Bag/QNBagScene.h"
#include "Benchmark.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "PBPlayer.pb.h"
#include "TimedPlay.h"
#include "UI/QNTable.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/GameDriver.h"

namespace qan::bench {
namespace {

using test::GameDriver;
using test::named;

constexpr int kRounds = 5;
/// Equipment does not stack: each piece takes a cell of its own.
constexpr int kPieces[] = {100, 101, 102, 103, 104, 105, 106, 107, 200, 201, 202, 203,
                           204, 205, 206, 207, 300, 301, 302, 303, 304, 305, 306, 307};

/// A bag whose pages the scene turns: how it is opened from the town, its pages, and how it is closed again.
struct PagedBag {
    std::function<void(GameDriver&)> open;
    std::function<QNTable&(GameDriver&)> pages;
};

const PagedBag kBags[] = {
    {[](GameDriver& game) {
         if (!game.sees(named("menu_bag"))) game.tap(named("menuToggle"));
         game.tap(named("menu_bag"));
         game.waitFor<QNBagScene>();
     },
     [](GameDriver& game) -> QNTable& { return *game.find<QNBagScene>()->list()->grid(); }},
    // The fate bag's pages join the scene here, once its screen is there.
};

const char* sceneOf(const GameDriver& game) {
    return game.sees(test::ofClass<QNBagScene>()) ? "bag" : nullptr;
}

/// Every cell open and holding an item, as a player who has long played finds the bag.
void fillTheBag(GameDriver& game) {
    game.server().withPlayer([](server::Player& player) {
        protocol::MsgPlayerLoginResponse& hero = *player.role().mutable_snapshot();
        hero.set_bagopen(hero.bagmax());
        hero.set_sellbagcnt(0);
        for (int n = 0; player.snapshot().bagitems_size() < hero.bagmax(); ++n) {
            player.addItem(kPieces[n % std::size(kPieces)]);
        }
    });
    test::comeBack(game);
}

/// Swipes from the first page to the last, and back.
void pageThrough(GameDriver& game, QNTable& pages) {
    const Rect box = pages.worldBox();
    const float y = box.center().y;
    for (int page = 1; page < pages.pageCount(); ++page) {
        game.drag({box.maxX() - 40, y}, {box.minX() + 40, y});
        game.wait(0.4f);
    }
    for (int page = pages.pageCount() - 2; page >= 0; --page) {
        game.drag({box.minX() + 40, y}, {box.maxX() - 40, y});
        game.wait(0.4f);
    }
    if (pages.currentPage() != 0) throw std::runtime_error("The bag's pages did not turn back to the first");
}

void run(Report& report) {
    TimedPlay play(sceneOf);
    GameDriver& game = play.game();
    game.surface();
    test::arriveAsVeteran(game);
    fillTheBag(game);
    for (const PagedBag& bag : kBags) {
        bag.open(game);
        game.wait(0.5f);
        QNTable& pages = bag.pages(game);
        if (pages.placeCount() != game.server().snapshot().bagmax()) throw std::runtime_error("The bag is not full");
        play.count(true);
        for (int round = 0; round < kRounds; ++round) pageThrough(game, pages);
        play.count(false);
        game.tap(named("close"));
        test::waitForTown(game);
    }
    play.reportScene(report, "bag");
    if (const auto errors = game.takeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("The game logged errors: {}", fmt::join(errors, "; ")));
    }
}

const Benchmark kBag("bag", run, Benchmark::Naming::Bare);

}  // namespace
}  // namespace qan::bench
