/*
 * Lists the buffs of the last bond push in a table. updateBuffs refills m_buffs and then reloads
 * the table, whose callbacks count and fill the rows from that vector. A held row reports its
 * index, which leads back to the buff's description.
 */
#include "Team/QNBuffList.h"

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Net/NetEvents.h"
#include "PBFormation.pb.h"
#include "Resources/Layouts.h"
#include "Team/QNTeamCtrlsListener.h"
#include "UI/Qan/TalentTip.h"

namespace qan {

void QNBuffList::bindLayout(LayoutBinder& layout) {
    layout.require("m_container", m_container);
    layout.onTap("onAwakeClick", [this] {
        if (m_listener) m_listener->onAwakeBtnClick();
    });
}

void QNBuffList::onEnter() {
    QNLayer::onEnter();
    observeWhileOnStage(kFetterPushEvent, [this] { updateBuffs(); });
    // The push may have come while the roster lay over the screen.
    if (m_table) updateBuffs();
}

void QNBuffList::refreshSkills() {
    // Cleared before the push is looked for, so without one the list is empty and no old buffs
    // stay.
    m_buffs.clear();
    const protocol::PBFormationFetterPush* bonds = playerData().getFetters();
    if (!bonds) return;
    // Every formation's, as they come; a buff that two bonds give is listed twice.
    for (const protocol::PBFormationFetter& team : bonds->fetters()) {
        for (const int buff : team.buffid()) {
            // A buff is a talent at level 1. One that the static data does not know is left out,
            // so a row's index counts within m_buffs and not within the push.
            if (const QNSkillData* talent = staticData().selectTalentInfo(buff, 1)) m_buffs.push_back(*talent);
        }
    }
}

void QNBuffList::updateBuffs() {
    refreshSkills();
    // The table is made at the first update, to the container's size; later updates only reload
    // it.
    if (!m_table) {
        m_table = m_container->addChild(create<QNTable>(
            m_container->size(), QNRows<QNBuffListCell>{
                                     .cellSize = QNBuffListCell::kCellSize,
                                     .count = [this] { return fetterCount(); },
                                     .make = [] { return QNBuffListCell::readFromCCB(); },
                                     .fill = [this](QNBuffListCell& row, int index) { fillRow(row, index); },
                                 }));
        m_table->showWhenEmpty(readLayout("ccbi/team_buff_guide.ccbi"));
    }
    m_table->reloadData();
}

void QNBuffList::fillRow(QNBuffListCell& row, int index) {
    if (index < 0 || index >= fetterCount()) return;
    const QNSkillData& talent = m_buffs[index];
    row.setIndex(index);
    row.setListener(this);
    row.setName(talent.name);
    row.setIcon(Thing::ofSkill(talent.id, talent.level));
}

void QNBuffList::onDetailTouchBegin(Vec2 point, int index) {
    // The row got its index when it was last filled, so it is checked against the list as it is
    // now.
    if (index >= 0 && index < fetterCount()) showTalentTip(point, m_buffs[index].description, QNTipSide::Left);
}

void QNBuffList::onDetailTouchEnd() {
    hideTalentTip();
}

}  // namespace qan
