// The boss raid on the veterans' world: the hub, the list of twenty bosses scrolled from end to end, a boss's board,
// and a raid battle replayed to its result.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "Battle/QNBattleScene.h"
#include "Benchmark.h"
#include "Evil/QNEvilDetail.h"
#include "Evil/QNEvilItem.h"
#include "Evil/QNEvilList.h"
#include "Evil/QNEvilMain.h"
#include "Evil/QNEvilResult.h"
#include "Localize/Text.h"
#include "Save.pb.h"
#include "TimedPlay.h"
#include "game/Call.h"
#include "game/RuleTable.h"
#include "support/Arrival.h"
#include "support/GameDriver.h"

namespace qan::bench {
namespace {

using test::GameDriver;
using test::named;
using test::ofClass;

constexpr int kBosses = 20;
constexpr int kBossKind = 28;
constexpr int kBossHp = 5'000'000;
constexpr int kStay = 2 * 60 * 60;
constexpr float kBattlePatience = 240;

const char* sceneOf(const GameDriver& game) {
    const bool raid = game.sees(ofClass<QNEvilMain>()) || game.sees(ofClass<QNEvilList>()) ||
                      game.sees(ofClass<QNEvilDetail>()) || game.sees(ofClass<QNBattleScene>());
    return raid ? "raid" : nullptr;
}

/// Twenty bosses at large in the role's world, as players find them on the stages, once.
void fillTheWorld(server::Call& call) {
    static bool filled = false;
    if (std::exchange(filled, true)) return;
    server::Player player = call.player();
    for (int number = 0; number < kBosses; ++number) {
        server::BossState state;
        state.set_name(fmt::format("Old Rumble {}", number + 1));
        state.set_level(player.snapshot().level());
        state.set_star(3);
        state.set_quality(3);
        state.set_hp_max(kBossHp);
        state.set_finder_name(player.snapshot().name());
        state.set_share_asked(true);
        server::Boss boss{.world = player.role().world(),
                          .kind = kBossKind,
                          .hitPoints = kBossHp,
                          .finderId = player.snapshot().id(),
                          .escapesAt = call.now() + kStay,
                          .body = state.SerializeAsString()};
        boss.id = call.tables().addBoss(boss);
        call.setTimer(server::TimerKind::BossEscapes, boss.escapesAt, boss.id, boss.world);
    }
}

void scrollThrough(GameDriver& game, Node& list) {
    const Rect box = list.worldBox();
    for (int pass = 0; pass < 3; ++pass) {
        game.drag({box.center().x, box.minY() + 40}, {box.center().x, box.maxY() - 40});
        game.wait(0.4f);
    }
    for (int pass = 0; pass < 3; ++pass) {
        game.drag({box.center().x, box.maxY() - 40}, {box.center().x, box.minY() + 40});
        game.wait(0.4f);
    }
}

void run(Report& report) {
    TimedPlay play(sceneOf);
    GameDriver& game = play.game();
    game.surface();
    test::arriveAsVeteran(game);
    game.server().addRules([](server::RuleTable& rules) { rules.on(server::Moment::Changed, fillTheWorld); });
    game.server().withPlayer([](server::Player&) {});
    game.waitForReplies();

    play.count(true);
    if (!game.sees(named("menu_evil"))) game.tap(named("menuToggle"));
    game.tap(named("menu_evil"));
    game.waitFor<QNEvilMain>();
    game.wait(1);
    game.tap(text("Evil.Bosses"));
    QNEvilList& list = game.waitFor<QNEvilList>();
    game.wait(0.5f);
    if (game.count(ofClass<QNEvilItem>()) < 3) throw std::runtime_error("The list of bosses is not full");
    scrollThrough(game, list);
    game.tap(ofClass<QNEvilItem>());
    game.waitFor<QNEvilDetail>();
    game.wait(1);
    game.tap(text("Evil.Attack"));
    game.waitForText(text("Evil.BeginBattle"));
    game.wait(0.5f);
    game.tap(text("Evil.BeginBattle"));
    game.waitFor<QNEvilResult>(kBattlePatience);
    play.count(false);

    play.reportScene(report, "raid");
    if (const auto errors = game.takeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("The game logged errors: {}", fmt::join(errors, "; ")));
    }
}

const Benchmark kRaid("raid", run, Benchmark::Naming::Bare);

}  // namespace
}  // namespace qan::bench
