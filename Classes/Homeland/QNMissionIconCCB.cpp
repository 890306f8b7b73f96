/*
 * Keeps the town's mission icon in step with the mission data, and opens the mission list on a tap
 * unless the chat is expanded. On entering the stage it watches both mission events and then
 * updates at once, so that changes made while it was away show too.
 */
#include "Homeland/QNMissionIconCCB.h"

#include <algorithm>

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Net/NetEvents.h"
#include "PBMission.pb.h"
#include "QNFeatureHooks.h"
#include "UI/QNSceneManager.h"
#include "layout/Timelines.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr char kReadyTimeline[] = "renwuwancheng";
constexpr char kUnderWayTimeline[] = "xinrenwu";

}  // namespace

void QNMissionIconCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_ctlBg", m_ctlBg);
    layout.onTap("onMissionClick", [] {
        if (!featureHooks().isChatExpanded()) sceneManager().popMissionLayer(true);
    });
}

void QNMissionIconCCB::onEnter() {
    QNLayer::onEnter();
    for (const char* event : {kMissionStateChangeEvent, kUIMissionFinished}) {
        observeWhileOnStage(event, [this] { updateMissionStat(); });
    }
    updateMissionStat();
}

void QNMissionIconCCB::updateMissionStat() {
    const auto& missions = playerData().getPtrMissionData();
    setVisible(!missions.empty());
    // One finished mission among several is enough for the ready timeline. With no missions the
    // count is 0, and the other timeline runs on a hidden icon.
    const bool ready = std::ranges::count(missions, kMissionStateFinished, &protocol::MissionData::state) > 0;
    runTimeline(this, ready ? kReadyTimeline : kUnderWayTimeline);
}

}  // namespace qan
