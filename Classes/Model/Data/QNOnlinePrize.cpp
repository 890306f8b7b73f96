/*
 * Counts the wait for a prize down and shows the prize on a board. The timer runs update(), which
 * takes whole elapsed seconds off the server's milliseconds, while a push replaces the figure
 * outright; both post the same notification. showOLPrizeLayer() reads that figure to choose
 * between a ready, a waiting and a merely closable board.
 */
#include "Data/QNOnlinePrize.h"

#include <algorithm>

#include "Data/QNDataEvents.h"
#include "Data/QNRequests.h"
#include "Localize/Text.h"
#include "Localize/TimeText.h"
#include "PBPrize.pb.h"
#include "QNScreenHooks.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"

namespace qan {
namespace {

constexpr int kMillisPerSecond = 1000;

std::string waitingTip(int64_t seconds) {
    return convertTimeStr(seconds) + text("OLPrize.CdTip");
}

}  // namespace

// `m_lastTickTime` is declared before `m_timer`, so it is set before the timer that depends on it
// exists.
QNOnlinePrize::QNOnlinePrize()
    : m_lastTickTime(Clock::sharedInstance().unixSeconds()),
      m_timer(Scheduler::sharedInstance().every(0, [this](float) { update(); })) {}

QNOnlinePrize::~QNOnlinePrize() = default;

void QNOnlinePrize::setOLPrizeData(const protocol::MsgPrizeEverydayPush& data) {
    m_data = std::make_unique<protocol::MsgPrizeEverydayPush>(data);
    NotificationCenter::sharedInstance().post(kUIOLPrizeCoolDownUpdate);
}

void QNOnlinePrize::update() {
    const int64_t elapsed = Clock::sharedInstance().unixSeconds() - m_lastTickTime;
    // Also leaves when the clock was set back; counting resumes once it passes the last tick.
    if (elapsed <= 0) return;
    // Moves on even without a prize, so that a later push is not charged for time that passed
    // before it.
    m_lastTickTime += elapsed;

    if (!m_data || m_data->cd() <= 0) return;
    // With 999 ms left and one second gone the difference is -1, which would read as
    // `kNoneLeftToday`; the lower bound makes it `kReady`.
    m_data->set_cd(static_cast<int32_t>(std::max<int64_t>(kReady, m_data->cd() - elapsed * kMillisPerSecond)));
    NotificationCenter::sharedInstance().post(kUIOLPrizeCoolDownUpdate);
}

void QNOnlinePrize::showOLPrizeLayer() const {
    if (!m_data) return;
    const int cd = m_data->cd();
    // A gift that is ready says so too, so that the board never shows an empty box beside its button.
    const QNPrizeReady ready{
        .tip = text("OLPrize.Ready"), .okTitle = text("Common.Get"), .onOk = requests::requestOLPrize};
    QNPrizePanel panel{.title = text("OLPrize.Title"),
                       .tip = cd == kNoneLeftToday ? text("OLPrize.Tommorrow") : "",
                       .okTitle = text("Common.Confirm"),
                       // The button of a gift that is not ready only closes the board.
                       .onOk = [] {},
                       .prizes = {m_data->prize()}};
    if (cd == kReady) {
        panel.tip = ready.tip;
        panel.okTitle = ready.okTitle;
        panel.onOk = ready.onOk;
    } else if (cd > 0) {
        // Rounds down: 59999 ms shows as 59 seconds.
        panel.waitSeconds = cd / kMillisPerSecond;
        panel.describeWait = waitingTip;
        panel.ready = ready;
    }
    screenHooks().showPrizePanel(panel);
}

}  // namespace qan
