#pragma once

#include "Team/QNTeamCtrlsListener.h"
#include "UI/QNLayer.h"
#include "scene/NineSlice.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {

class QNBuffList;
class QNTalentInfo;
class QNTalentList;

/// The formation's layout, "ccbi/team.ccbi": nine slot buttons tagged 10 to 18, the team's power, speed and gover
/// force, and the posture area, which shows the posture picker, one posture's super talents or the bonds' buffs. It
/// asks the server for the hero's posture and super talent, which the record applies once granted.
class QNTeamCCBNode : public QNLayer, public QNTeamCtrlsListener {
public:
    static constexpr int kSlots = 9;
    static constexpr int kFirstSlotTag = 10;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    void setPowerSpeed(int power, int speed);
    void setGoverForce(int used, int maximum);
    /// Marks the hero's own posture and locks the closed ones, as the player's record has them.
    void showPostures();
    /// The posture area reaches down by `below` to hold a button under its own, which stand higher by `lift`.
    void makeRoomUnderPostures(float below, float lift);
    const Node* postureBoard() const { return m_postureBoard.get(); }
    /// Null for a slot that the layout lacks.
    Button* getSlotButton(int slot) const;

    QNTalentList& talentList() const { return *m_talentList; }
    QNTalentInfo& talentInfo() const { return *m_talentInfo; }
    /// Null until the bonds' buffs are first shown.
    QNBuffList* buffList() const { return m_buffList.get(); }

    void QNTalentList_selectNotify(int posture) override;
    void QNTalentInfo_backNotify(int postureId, int superTalentId) override;
    void QNTalentInfo_buffClick() override;
    void onAwakeBtnClick() override;

private:
    void showPicker();
    void selectSkill(int postureId, int superTalentId);

    RefPtr<Label> m_power;
    RefPtr<Label> m_speed;
    RefPtr<Label> m_gover;
    RefPtr<NineSlice> m_postureBoard;
    RefPtr<QNTalentList> m_talentList;
    RefPtr<QNTalentInfo> m_talentInfo;
    RefPtr<QNBuffList> m_buffList;
};

}  // namespace qan
