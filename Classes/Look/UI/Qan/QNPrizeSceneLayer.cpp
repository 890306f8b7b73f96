/*
 * Adds a prize list above the screen's top layer in init and, on entering the stage, subscribes to
 * the server's data pushes, whose rewards it hands to that list.
 */
#include "UI/Qan/QNPrizeSceneLayer.h"

#include "Net/NetEvents.h"
#include "Net/QNServiceData.h"
#include "PBChange.pb.h"
#include "UI/UIConstants.h"

namespace qan {
namespace {

constexpr float kListHeight = 550;

}  // namespace

bool QNPrizeSceneLayer::init() {
    if (!QNSceneLayer::init()) return false;
    m_prizeList = addChild(create<QNPrizeList>(), kTopZorder + 1);
    m_prizeList->setSize({windowSize().width, kListHeight});
    return true;
}

void QNPrizeSceneLayer::onEnter() {
    QNSceneLayer::onEnter();
    if (!m_observeDataChange) return;
    observeWhileOnStage<QNServiceData<protocol::PBSyncChange>>(kDataChangePushEvent, [this](auto* push) {
        if (push) syncDataPushNotify(push->data());
    });
}

void QNPrizeSceneLayer::syncDataPushNotify(const protocol::PBSyncChange& push) {
    // The push itself says whether its changes are to be shown; without that flag it adds no line.
    if (push.showani()) m_prizeList->addSyncDataChange(push.datachange());
}

}  // namespace qan
