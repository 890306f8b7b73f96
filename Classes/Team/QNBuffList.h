#pragma once

#include <vector>

#include "Data/QNSkillData.h"
#include "Team/QNBuffListCell.h"
#include "UI/QNLayer.h"
#include "UI/QNTable.h"

namespace qan {

class QNTeamCtrlsListener;

/// The formation's third panel, "ccbi/team_buff_bg.ccbi": the buffs that the team's bonds give, as the server last
/// told, a row each with its talent's icon and name, whose description shows while the row is held. With no buff it
/// shows how bonds are made instead.
class QNBuffList : public QNLayer, public QNBuffListCellListener {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;
    void setListener(QNTeamCtrlsListener* listener) { m_listener = listener; }

    /// Reads the buffs again from the last bond push, and shows them or the guide.
    void updateBuffs();
    int fetterCount() const { return static_cast<int>(m_buffs.size()); }
    const std::vector<QNSkillData>& buffs() const { return m_buffs; }
    QNTable* table() const { return m_table.get(); }

    void onDetailTouchBegin(Vec2 point, int index) override;
    void onDetailTouchEnd() override;

private:
    void refreshSkills();
    void fillRow(QNBuffListCell& row, int index);

    RefPtr<Node> m_container;
    RefPtr<QNTable> m_table;
    QNTeamCtrlsListener* m_listener = nullptr;
    std::vector<QNSkillData> m_buffs;
};

}  // namespace qan
