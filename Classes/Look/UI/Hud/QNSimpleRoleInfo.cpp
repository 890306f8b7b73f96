#include "UI/Hud/QNSimpleRoleInfo.h"

#include "Data/QNDataManager.h"
#include "Net/NetEvents.h"
#include "PBPlayer.pb.h"
#include "text/Label.h"

namespace qan {

void QNSimpleRoleInfo::bindLayout(LayoutBinder& layout) {
    layout.require("m_powernode", m_powernode);
    layout.require("m_powerLabel", m_powerLabel);
    layout.require("m_levelLabel", m_levelLabel);
}

void QNSimpleRoleInfo::onLayoutLoaded() {
    m_gauge.build(m_powernode, m_powerLabel);
}

void QNSimpleRoleInfo::onEnter() {
    QNLayer::onEnter();
    observeWhileOnStage(kDataChangePushEvent, [this] { onDataChange(); });
    onDataChange();
}

void QNSimpleRoleInfo::onDataChange() {
    m_levelLabel->setText(std::to_string(playerData().snapshot().level()));
    m_gauge.refresh();
}

}  // namespace qan
