#pragma once

#include <optional>

#include "Data/QNInstNumber.h"
#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;
struct QNAck;

/// One mission's story, goal and reward, "ccbi/task_detail.ccbi". Its button sets out for the goal, or hands it in.
class QNMissionDetailCCB : public QNLayer {
public:
    void setData(const protocol::MissionData& mission);

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    void showCondition(const protocol::MissionConditionData& condition);
    void showBonus(const protocol::MissionData& mission);

    void onGotoClick();
    void setOut(const protocol::MissionData& mission);
    void gotoLevel();
    void handIn(int missionId);
    /// The completion plays for a mission handed in; one that the server refused can be left or tried again.
    void missionFinishCallBack(const QNAck* done);
    void handInFailed();
    void playCompletion();
    void finishAniCallBack();
    /// Starts the guide that introduces the main mission, if one is due, and tells whether it did.
    bool showMissionGuide();

    std::optional<int> m_missionId;
    QNInstNumber m_destination;

    RefPtr<Label> m_name;
    RefPtr<Label> m_desc;
    RefPtr<Label> m_authorName;
    RefPtr<Node> m_authorIcon;
    RefPtr<Label> m_condition1;
    RefPtr<Label> m_conditionState1;
    RefPtr<Label> m_money;
    RefPtr<Label> m_exp;
    /// What the mission pays besides: diamonds, an item.
    RefPtr<Node> m_prizes;
    RefPtr<Label> m_goto;
    RefPtr<Button> m_btnGoto;
    RefPtr<Button> m_close;
};

}  // namespace qan
