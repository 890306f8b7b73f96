#pragma once

#include <array>
#include <memory>

#include "PBForward.h"
#include "UI/QNLayer.h"
#include "UI/Qan/QNThingSlot.h"

namespace qan {

class Button;
class Label;
class QNTable;
class Sprite;

class QNLoginDaysCCBListener {
public:
    virtual void onCloseNotify() {}
    virtual void onGetPrizeNotify() {}

protected:
    ~QNLoginDaysCCBListener() = default;
};

/// The board of the seven days, "ccbi/login_days.ccbi": a strip of days, and below it the prizes of the selected one.
class QNLoginDaysCCB : public QNLayer {
public:
    void setListener(QNLoginDaysCCBListener* listener) { m_listener = listener; }
    /// Keeps a copy. The first time, it selects the latest day that the player has reached.
    void setData(const protocol::MsgCampaignOpenResponse& campaign);

    /// The day whose prizes are shown, counted from 0.
    int getCurIdx() const { return m_curIdx; }
    void setCurIdx(int day);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    const protocol::PBCampaignAwardData* awardOf(int day) const;
    int stateOf(int day) const;
    void makeStrip();
    void showPrize();
    void onPrizeClick(QNThingSlot& slot);
    void turnPage(float distance);

    QNLoginDaysCCBListener* m_listener = nullptr;
    std::shared_ptr<const protocol::MsgCampaignOpenResponse> m_campaign;
    int m_curIdx = 0;
    RefPtr<QNTable> m_table;
    QNSlotChoice m_prizeChoice;

    RefPtr<Node> m_nodeTable;
    RefPtr<Sprite> m_spPetShow;
    RefPtr<Button> m_btnGetPrize;
    RefPtr<Label> m_bmFontGet;
    std::array<RefPtr<QNThingSlot>, 5> m_prizes;
};

}  // namespace qan
