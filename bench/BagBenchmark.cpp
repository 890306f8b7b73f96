// The bags, full, their pages turned from end to end and back by swipes, on the veterans' world.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <stdexcept>

#include "Bag/QNBagScene.h"
#include "Benchmark.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Fate/QNFateBagScene.h"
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
constexpr int kFateBagCells = 20;
constexpr int kFirstFate = 501;
constexpr int kFateKinds = 12;
constexpr int kPieces[] = {100, 101, 102, 103, 104, 105, 106, 107, 200, 201, 202, 203,
                           204, 205, 206, 207, 300, 301, 302, 303, 304, 305, 306, 307};

/// A bag whose pages the scene turns: how it is opened from the town, its pages, and how many cells it has when full.
struct PagedBag {
    std::function<void(GameDriver&)> open;
    std::function<QNTable&(GameDriver&)> pages;
    std::function<int(const protocol::MsgPlayerLoginResponse&)> cells;
};

const PagedBag kBags[] = {
    {[](GameDriver& game) {
         if (!game.sees(named("menu_bag"))) game.tap(named("menuToggle"));
         game.tap(named("menu_bag"));
         game.waitFor<QNBagScene>();
     },
     [](GameDriver& game) -> QNTable& { return *game.find<QNBagScene>()->list()->grid(); },
     [](const protocol::MsgPlayerLoginResponse& hero) { return hero.bagmax(); }},
    // The fate bag, from the fate hunt's bag button.
    {[](GameDriver& game) {
         if (!game.sees(named("menu_fate"))) game.tap(named("menuToggle"));
         game.tap(named("menu_fate"));
         game.tap(named("m_fatebag"));
         game.waitFor<QNFateBagScene>();
     },
     [](GameDriver& game) -> QNTable& { return *game.find<QNFateBagScene>()->list()->grid(); },
     [](const protocol::MsgPlayerLoginResponse& hero) { return hero.fatebagamount(); }},
};

const char* sceneOf(const GameDriver& game) {
    return game.sees(test::ofClass<QNBagScene>()) || game.sees(test::ofClass<QNFateBagScene>()) ? "bag" : nullptr;
}

/// Every cell of both bags open and holding an item or a fate, as a player who has long played finds them.
void fillTheBag(GameDriver& game) {
    game.server().withPlayer([](server::Player& player) {
        protocol::MsgPlayerLoginResponse& hero = *player.role().mutable_snapshot();
        hero.set_bagopen(hero.bagmax());
        hero.set_sellbagcnt(0);
        for (int n = 0; player.snapshot().bagitems_size() < hero.bagmax(); ++n) {
            player.addItem(kPieces[n % std::size(kPieces)]);
        }
        hero.set_fatebagamount(kFateBagCells);
        for (int n = 0; player.snapshot().fatesinbag_size() < kFateBagCells; ++n) {
            (void)player.addFate(kFirstFate + n % kFateKinds);
        }
    });
    test::comeBack(game);
}

/// Swipes from the first page to the last, and back. A bag of one page is swiped both ways, and springs back.
void pageThrough(GameDriver& game, QNTable& pages) {
    const Rect box = pages.worldBox();
    const float y = box.center().y;
    if (pages.pageCount() == 1) {
        game.drag({box.maxX() - 40, y}, {box.minX() + 40, y});
        game.wait(0.4f);
        game.drag({box.minX() + 40, y}, {box.maxX() - 40, y});
        game.wait(0.4f);
    }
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
        if (pages.placeCount() != bag.cells(game.server().snapshot())) throw std::runtime_error("The bag is not full");
        play.count(true);
        for (int round = 0; round < kRounds; ++round) pageThrough(game, pages);
        play.count(false);
        // Back to the town, past the fate hunt that the fate bag was opened from.
        game.tap(named("close"));
        game.wait(0.5f);
        if (game.sees(named("closeFateHunt"))) game.tap(named("closeFateHunt"));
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
