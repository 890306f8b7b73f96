#pragma once

#include <array>
#include <memory>

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;
class ProgressBar;
class QNTable;
class Sprite;

class QNSigninCCBListener {
public:
    virtual void onCloseNotify() {}
    virtual void onSigninClickNotify() {}
    virtual void onFillClickNotify() {}
    /// The player wants the prizes of the selected box, which are ready.
    virtual void onGetBoxPrizeNotify() {}

protected:
    ~QNSigninCCBListener() = default;
};

/// The board of the month's sign-in, "ccbi/signin.ccbi": the calendar of days, the buttons that sign today and fill
/// in a missed day, five boxes for the days signed, and the progress towards them.
class QNSigninCCB : public QNLayer {
public:
    static constexpr int kBoxCount = 5;
    /// The tag of the first box; the others follow it.
    static constexpr int kFirstBoxTag = 20;

    void setListener(QNSigninCCBListener* listener) { m_listener = listener; }
    /// Keeps a copy and shows it. Without a calendar the board waits for one, and only closes.
    void setData(const std::shared_ptr<const protocol::PBSigninPush>& calendar);

    /// What the selected box needs; 0 when none is selected.
    int getSelBoxPrizeDays() const;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    void makeCalendar();
    void showBox(int box);
    void showProgress();
    void onFillClick();
    void onBoxClick(int box);

    QNSigninCCBListener* m_listener = nullptr;
    std::shared_ptr<const protocol::PBSigninPush> m_calendar;
    RefPtr<QNTable> m_days;
    int m_selectedBox = -1;

    std::array<RefPtr<Button>, kBoxCount> m_boxes;
    std::array<RefPtr<Label>, kBoxCount> m_boxStates;
    /// Where the boxes stand between their hops.
    std::array<Vec2, kBoxCount> m_boxPlaces{};
    RefPtr<Node> m_calendarArea;
    RefPtr<Button> m_btnSignin;
    RefPtr<Label> m_bmFontSignin;
    RefPtr<Button> m_btnFill;
    RefPtr<Label> m_bmFontFill;
    RefPtr<ProgressBar> m_progress;
    RefPtr<Sprite> m_glow;
    RefPtr<Label> m_waiting;
};

}  // namespace qan
