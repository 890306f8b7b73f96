#pragma once

#include <optional>

#include "PBCommon.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNLayer.h"
#include "Widgets/VQXTabTableController.h"

namespace qan {

class TextLabel;
class VQXTabController;

/// The hero's talents: a tab for each of the three postures with its six talents, and the points left. A talent's
/// detail raises it a level; the reset gives every point back.
///
///     openScreen(QNScreenId::Talent);
class QNTalentCCB : public QNLayer, public VQXTabTableControllerDelegate {
public:
    static QNTalentCCB* createFromCCB();

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

    /// Shows the posture's page, counted from 0.
    void switchTalentTab(int index);
    void updateTalentPoint();
    /// A copy of the talent in that cell of the posture's page; nothing for an empty cell or a missing posture.
    std::optional<protocol::TalentData> getTalentData(int posture, int cell) const;
    int currentPosture() const;

    Size cellSizeForTab() override { return {100, 100}; }
    Node* cellAtIndex(int index) override;
    int numberOfCells() override { return 6; }
    void onTabelCellClick(Node& cell, int index) override;

private:
    void onTabClick(int index);
    void onUpgradeClick(const protocol::TalentData& talent);
    void ugpradeResponse(const protocol::MsgTalentLvlUpResponse* reply);
    void onButtonPressUp();
    void cleanPointResponse(const protocol::MsgTalentPointCleanResponse* reply);

    RefPtr<Node> m_content;
    RefPtr<TextLabel> m_ttfPoint;
    RefPtr<VQXTabController> m_tabs;
};

}  // namespace qan
