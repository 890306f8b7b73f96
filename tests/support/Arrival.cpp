#include "support/Arrival.h"

#include "Evil/QNEvilFeatRank.h"
#include "Homeland/QNMainScene1.h"
#include "Login/QNResourceManager.h"
#include "LoginDays/QNLoginDaysLayer.h"
#include "Net/QNHeatBeating.h"
#include "Notice/QNNoticeBoardCCB.h"
#include "Sound/QNSoundManager.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "support/DirectLogin.h"
#include "widgets/EditBox.h"

namespace qan::test {
namespace {

void arrive(GameDriver& game, int32_t world, Tutorial tutorial, Way way, const std::string& name = kHeroName) {
    game.server().changeConditions([&](server::Conditions& conditions) {
        conditions.readyRole = {.world = world, .name = name};
        conditions.tutorial = tutorial == Tutorial::Played;
    });
    if (way == Way::ByTheRoad) {
        game.launch();
        reachTitle(game);
        return playFromTitle(game);
    }
    // What the update screen and the title do on the way, without their screens: the packaged data opened, the
    // pictures and sounds loaded, the login, and the role's heartbeat.
    game.launchBlankScreen();
    QNResourceManager::sharedInstance();
    QNSoundManager::sharedInstance();
    logInDirectly(game);
    QNHeatBeating::sharedInstance();
    sceneManager().replaceLayer(create<QNMainScene1>());
    waitForTown(game);
}

}  // namespace

void arriveAsNewRole(GameDriver& game, Tutorial tutorial, Way way) {
    arrive(game, server::kFreshWorld, tutorial, way);
}

void arriveAsNewRoleNamed(GameDriver& game, const std::string& name) {
    arrive(game, server::kFreshWorld, Tutorial::Skipped, Way::Quick, name);
}

void arriveAsVeteran(GameDriver& game, Way way) {
    arrive(game, server::kVeteranWorld, Tutorial::Skipped, way);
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
    if (game.sees(ofClass<QNLoginDaysLayer>())) {
        game.tap(named("onCloseClick").within(ofClass<QNLoginDaysLayer>()));
        game.waitUntilGone(ofClass<QNLoginDaysLayer>());
    }
    closeRaidStandings(game);
}

// Closed as its button closes it, but in no frame of its own: the arrival takes the frames that it took before the
// greeting, which the timing of the journeys after it keeps to.
void closeRaidStandings(GameDriver& game) {
    if (auto* standings = game.find<QNEvilFeatRankLayer>()) closePopup(*standings);
}

void readOpenedFunctions(GameDriver& game) {
    while (game.sees("Great!")) {
        game.tap("Great!");
        game.wait(0.5f);
    }
}

}  // namespace qan::test
