#include "support/Arrival.h"

#include "Homeland/QNMainScene1.h"
#include "LoginDays/QNLoginDaysLayer.h"
#include "Notice/QNNoticeBoardCCB.h"
#include "widgets/EditBox.h"

namespace qan::test {
namespace {

void arrive(GameDriver& game, int32_t world, Tutorial tutorial) {
    game.server().changeConditions([&](server::Conditions& conditions) {
        conditions.readyRole = {.world = world, .name = kHeroName};
        conditions.tutorial = tutorial == Tutorial::Played;
    });
    game.launch();
    reachTitle(game);
    playFromTitle(game);
}

}  // namespace

void arriveAsNewRole(GameDriver& game, Tutorial tutorial) {
    arrive(game, server::kFreshWorld, tutorial);
}

void arriveAsVeteran(GameDriver& game) {
    arrive(game, server::kVeteranWorld, Tutorial::Skipped);
}

void comeBack(GameDriver& game) {
    game.relaunch();
    reachTitle(game);
    playFromTitle(game);
}

void reachTitle(GameDriver& game) {
    game.tap(named("onCloseClick").within(ofClass<QNNoticeBoardCCB>()));
}

void playFromTitle(GameDriver& game) {
    game.tap("Play");
    waitForTown(game);
}

void typeRoleName(GameDriver& game, const std::string& name) {
    game.tap(ofClass<EditBox>());
    game.type(std::string(game.find<EditBox>()->text().size(), '\b') + name + '\n');
}

void waitForTown(GameDriver& game) {
    game.waitFor<QNMainScene1>();
    game.waitForReplies();
    if (!game.sees(ofClass<QNLoginDaysLayer>())) return;
    game.tap(named("onCloseClick").within(ofClass<QNLoginDaysLayer>()));
    game.waitUntilGone(ofClass<QNLoginDaysLayer>());
}

}  // namespace qan::test
