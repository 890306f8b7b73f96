/*
 * Shows the player's level and power on a panel loaded from a layout. The bound power node and
 * label go to the gauge once the layout is loaded, before onEnter starts refreshing them on hero
 * and purse changes.
 */
#include "UI/Hud/QNSimpleRoleInfo.h"

#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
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
    observeSlices(*this, {QNSlice::Hero, QNSlice::Purses}, [this] { onDataChange(); });
    onDataChange();
}

void QNSimpleRoleInfo::onDataChange() {
    m_levelLabel->setText(std::to_string(playerData().snapshot().level()));
    m_gauge.refresh();
}

}  // namespace qan
