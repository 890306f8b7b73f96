#pragma once

#include <vector>

#include "PBMission.pb.h"
#include "UI/QNSceneLayer.h"

namespace qan {

class QNMissionDetailCCB;
class QNTable;

/// The pop-up with the player's missions, and beside them the one that is selected. It cannot be made without any.
class QNMissionLayer : public QNSceneLayer {
public:
    static const QNScreenFrame kFrame;
    QNMissionLayer() : QNSceneLayer(kFrame) {}

    bool init() override;
    void onEnter() override;

private:
    void addList(float left);
    void refreshTable();
    void select(int row);

    /// A copy, so that a mission that was handed in keeps its row while its completion plays.
    std::vector<protocol::MissionData> m_missions;
    int m_selectedRow = 0;
    RefPtr<QNMissionDetailCCB> m_detail;
    RefPtr<QNTable> m_table;
};

}  // namespace qan
