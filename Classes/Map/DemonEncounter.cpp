#include "Map/DemonEncounter.h"

#include "Data/QNDataManager.h"
#include "Map/MapScreens.h"
#include "PBDemonor.pb.h"
#include "QNFeatureHooks.h"
#include "UI/PopEffect.h"
#include "UI/QNSceneManager.h"

namespace qan {

using namespace protocol;

void showDemonEncounter(std::function<void()> onEnd) {
    showPopEffect("ccbi/evil_encounter.ccbi", std::move(onEnd));
}

void showFirstDemon() {
    runningScreen()->request(kDemonorList, [](const MsgDemonorListResponse* list) {
        if (!list) return;
        playerData().setNewEvil(false);
        if (!list->demonors().empty()) featureHooks().showDemonDetail(list->demonors(0));
    });
}

void meetDemon() {
    showDemonEncounter(showFirstDemon);
}

}  // namespace qan
