#pragma once

/// What the panels of the formation's posture area tell the node that holds them.
namespace qan {

class QNTeamCtrlsListener {
public:
    /// A posture of the picker was tapped, counted from 0.
    virtual void QNTalentList_selectNotify(int posture) = 0;
    /// Back from a posture's super talents; the talent is the one tapped there, or -1 for none.
    virtual void QNTalentInfo_backNotify(int postureId, int superTalentId) = 0;
    /// The picker's bonds button.
    virtual void QNTalentInfo_buffClick() = 0;
    /// Back from the bonds' buffs to the picker.
    virtual void onAwakeBtnClick() = 0;

protected:
    ~QNTeamCtrlsListener() = default;
};

}  // namespace qan
