/*
 * Plays the encounter effect and opens the board of the first demon, separately or, through
 * `meetDemon`, one after the other.
 */
#include "Map/DemonEncounter.h"

#include "Data/QNDataManager.h"
#include "Map/MapScreens.h"
#include "PBDemonor.pb.h"
#include "UI/PopEffect.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"

namespace qan {

using namespace protocol;

void showDemonEncounter(std::function<void()> onEnd) {
    showPopEffect("ccbi/evil_encounter.ccbi", std::move(onEnd));
}

void showFirstDemon() {
    runningScreen()->request(kDemonorList, [](const MsgDemonorListResponse* list) {
        // Without an answer the encounter stays new; an empty list clears that mark but opens
        // nothing.
        if (!list) return;
        playerData().setNewEvil(false);
        if (!list->demonors().empty()) openScreen<QNScreenId::RaidDetail>(list->demonors(0));
    });
}

void meetDemon() {
    showDemonEncounter(showFirstDemon);
}

}  // namespace qan
