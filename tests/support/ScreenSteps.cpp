#include "support/ScreenSteps.h"

#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "support/GameDriver.h"

namespace qan::test {

bool isSubPage(const QNScreenRow& row) {
    using enum QNScreenId;
    return row.showing == QNShowing::Presented || row.showing == QNShowing::OverPage || row.id == PetDetail ||
           row.id == FateReveal || row.id == DropSources;
}

void closeToTown(GameDriver& game) {
    while (QNSceneLayer* running = runningScreen()) {
        if (running->getTopPopLayer()) {
            running->removePopLayer();
        } else if (running->sceneIndex() != QNSceneIndex::Town) {
            sceneManager().popLayer();
        } else {
            break;
        }
        game.step();
    }
}

void visitEveryScreen(GameDriver& game) {
    for (const QNScreenRow& row : screenRows()) {
        if (row.id == QNScreenId::Login || row.id == QNScreenId::ChangeServer || row.id == QNScreenId::Map) continue;
        if (isSubPage(row) || !isScreenBuilt(row.id) || !isScreenUnlocked(row.id)) continue;
        openScreen(row.id);
        game.wait(1);
        game.waitForReplies();
        closeToTown(game);
    }
}

}  // namespace qan::test
