/*
 * Plays the encounter's animation over the running screen, then closes it, requests the demon list
 * and shows the first entry of the reply.
 */
#include "Level/DemonEncounter.h"

#include "Data/QNDataManager.h"
#include "PBDemonor.pb.h"
#include "QNFeatureHooks.h"
#include "Resources/Layouts.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "layout/Timelines.h"

namespace qan {
namespace {

using namespace protocol;

void showFirstDemon(const MsgDemonorListResponse* list) {
    if (!list) return;
    // Any list that arrives clears the mark, even an empty one; a failed request leaves it set for
    // later.
    playerData().setNewEvil(false);
    if (!list->demonors().empty()) featureHooks().showDemonDetail(list->demonors(0));
}

}  // namespace

void meetDemon() {
    Node* encounter = readCCBNode("ccbi/evil_encounter.ccbi");
    Timelines* timelines = Timelines::of(encounter);
    if (!timelines) return;
    timelines->setCompletionCallback([encounter] {
        closePopup(*encounter);
        runningScreen()->request<MsgDemonorListResponse>(kDemonorList, showFirstDemon);
    });
    encounter->setPosition(VQXGetScreenPoint(0, 0, kAlignCenter));
    runningScreen()->showPopLayer(encounter, false);
}

}  // namespace qan
