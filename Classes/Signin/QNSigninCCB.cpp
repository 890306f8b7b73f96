/*
 * Draws the month's sign-in board from one calendar and passes the player's wishes to a listener.
 * setData() is the single way in for new state: it stores the calendar, then brings days, buttons,
 * boxes and progress into line with it. The board itself signs nothing, so a tap on a button
 * changes no day until the next setData(). Between a tap on a box and the claim of its prizes, it
 * remembers which box was selected.
 */
#include "Signin/QNSigninCCB.h"

#include <fmt/format.h>

#include "Data/QNLists.h"
#include "Data/QNSigninCalendar.h"
#include "Localize/Text.h"
#include "PBPrize.pb.h"
#include "ScreenArguments.h"
#include "Signin/QNSigninDayCell.h"
#include "UI/Dialogs.h"
#include "UI/QNEffect.h"
#include "UI/QNTable.h"
#include "UI/Screens.h"
#include "scene/ProgressBar.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kColumns = 7;
constexpr Color kReadyColor{255, 127, 0, 255};
constexpr Color kTakenColor{0, 255, 0, 255};

}  // namespace

void QNSigninCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_box", m_boxes, 0);
    layout.require("m_ttfStat", m_boxStates, 0);
    layout.require("m_calendar", m_calendarArea);
    layout.require("m_btnSignin", m_btnSignin);
    layout.require("m_bmFontSignin", m_bmFontSignin);
    layout.require("m_btnFill", m_btnFill);
    layout.require("m_bmFontFill", m_bmFontFill);
    layout.require("m_progress", m_progress);
    layout.require("m_glow", m_glow);
    layout.require("m_waiting", m_waiting);
    layout.onTap("onCloseClick", [this] {
        if (m_listener) m_listener->onCloseNotify();
    });
    layout.onTap("onSigninClick", [this] {
        if (m_listener && m_calendar) m_listener->onSigninClickNotify();
    });
    layout.onTap("onFillClick", [this] { onFillClick(); });
    // The tags run in box order from kFirstBoxTag, so a box tagged 22 has index 22 - 20 = 2.
    layout.onTap("onBoxClick", [this](Node& box) { onBoxClick(box.tag() - kFirstBoxTag); });
}

void QNSigninCCB::onLayoutLoaded() {
    // Taken before a blink can move a button, because showBox() puts it back here when the blink
    // stops.
    for (int box = 0; box < kBoxCount; ++box) m_boxPlaces[box] = m_boxes[box]->position();
}

void QNSigninCCB::setData(const std::shared_ptr<const PBSigninPush>& calendar) {
    m_calendar = calendar;
    // The table is made once and asks m_calendar for its rows, which is why the calendar is stored
    // first and a refresh only reloads.
    if (!m_days) makeCalendar();
    m_days->reloadData();
    m_days->setContentOffset(m_days->minOffset());
    m_waiting->setVisible(!m_calendar);

    const bool signedToday = m_calendar && m_calendar->today() < 0;
    m_bmFontSignin->setText(text(signedToday ? "Signin.Already" : "Signin.Sign"));
    m_btnSignin->setEnabled(m_calendar && !signedToday);
    m_btnFill->setEnabled(m_calendar != nullptr);
    for (int box = 0; box < kBoxCount; ++box) showBox(box);
    showProgress();
}

// Days count from 1 and rows from 0, so row 0 shows day 1. Without a calendar the count is 0, so
// there are no rows to fill.
void QNSigninCCB::makeCalendar() {
    const QNRows<QNSigninDayCell> days{
        .cellSize = QNSigninDayCell::kSize,
        .columns = kColumns,
        .count = [this] { return m_calendar ? m_calendar->days() : 0; },
        .fill = [this](QNSigninDayCell& cell,
                       int index) { cell.show(index + 1, getDayStat(m_calendar.get(), index + 1)); },
    };
    m_days = m_calendarArea->addChild(create<QNTable>(m_calendarArea->size(), days));
}

void QNSigninCCB::showBox(int box) {
    Button& button = *m_boxes[box];
    Label& state = *m_boxStates[box];
    const PBSigninPrize* prize = m_calendar ? elementAt(m_calendar->prizes(), box) : nullptr;
    // A month may have fewer boxes than the board: those beyond it hold nothing to show or take.
    button.setVisible(prize != nullptr);
    state.setVisible(prize != nullptr);
    if (!prize) return;
    // A blink stopped halfway can leave the button off its place, so a box that is no longer ready
    // is put back.
    if (prize->status() != SIGNIN_PRIZE_READY && button.hasAction(QNEffect::kBlinkActionTag)) {
        button.stopAction(QNEffect::kBlinkActionTag);
        button.setPosition(m_boxPlaces[box]);
    }
    const bool taken = prize->status() == SIGNIN_PRIZE_TAKEN;
    button.setBackground(fmt::format("box_{}{}.png", taken ? "open" : "closed", box));
    if (prize->status() == SIGNIN_PRIZE_READY) {
        state.setText(text("Signin.PrizeEnable"));
        state.setColor(kReadyColor);
        QNEffect::makeNodeBlink(&button);
    } else if (taken) {
        state.setText(text("Signin.PrizeGot"));
        state.setColor(kTakenColor);
    } else {
        state.setText(text("Signin.BoxDays", prize->needsigndaynum()));
        state.setColor(kWhite);
    }
}

void QNSigninCCB::showProgress() {
    const int percent = m_calendar ? signinProgress(*m_calendar) : 0;
    m_progress->setPercent(static_cast<float>(percent));
    m_glow->setVisible(percent > 0);
    // The glow marks the end of the filled part: on a bar 200 wide, 25 percent puts it 200 * 25 /
    // 100 = 50 to the right of start.
    const Vec2 start = m_progress->position() - Vec2{m_progress->size().width / 2, 0};
    m_glow->setPosition(start + Vec2{m_progress->size().width * static_cast<float>(percent) / 100, 0});
}

void QNSigninCCB::onFillClick() {
    if (!m_calendar || !m_listener) return;
    // Both allowances must be left to fill a day. With 3 and 0 the player reads FillDOut; with 0
    // and 2, FillMOut; with 0 and 0, the calendar's own tip if it has one, or else FillMOut.
    const bool monthLeft = m_calendar->canfillnum() > 0;
    const bool dayLeft = m_calendar->canfilldnum() > 0;
    if (monthLeft && dayLeft) return m_listener->onFillClickNotify();
    if (monthLeft) return void(showDialog(text("Signin.FillDOut")));
    const bool told = !dayLeft && !m_calendar->fillviptip().empty();
    showDialog(told ? m_calendar->fillviptip() : text("Signin.FillMOut"));
}

int QNSigninCCB::getSelBoxPrizeDays() const {
    const PBSigninPrize* prize = m_calendar ? elementAt(m_calendar->prizes(), m_selectedBox) : nullptr;
    return prize ? prize->needsigndaynum() : 0;
}

void QNSigninCCB::onBoxClick(int box) {
    const PBSigninPrize* prize = m_calendar ? elementAt(m_calendar->prizes(), box) : nullptr;
    if (!prize || !m_listener) return;
    // Stored before the panel opens: getSelBoxPrizeDays() reads it when the prizes are claimed.
    m_selectedBox = box;
    const bool ready = prize->status() == SIGNIN_PRIZE_READY;
    QNPrizePanel panel{
        .title = text("Signin.BoxTitle", prize->needsigndaynum()),
        .okTitle = text(prize->status() == SIGNIN_PRIZE_TAKEN ? "Common.Got" : "Common.Get"),
        .prizes = {prize->prizes().begin(), prize->prizes().end()},
    };
    // Only a ready box gets an action. The panel may outlast the board, hence the weak pointer,
    // tested when the action runs.
    if (ready) {
        panel.onOk = [board = WeakPtr<QNSigninCCB>(this)] {
            if (board && board->m_listener) board->m_listener->onGetBoxPrizeNotify();
        };
    }
    openScreen<QNScreenId::PrizePanel>(panel);
}

}  // namespace qan
