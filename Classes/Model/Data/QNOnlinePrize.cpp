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

/// A gift that is ready says so too, so that the board never shows an empty box beside its button.
std::string waitingTip(int cd) {
    if (cd == QNOnlinePrize::kReady) return text("OLPrize.Ready");
    if (cd == QNOnlinePrize::kNoneLeftToday) return text("OLPrize.Tommorrow");
    if (cd > 0) return convertTimeStr(cd / kMillisPerSecond) + text("OLPrize.CdTip");
    return {};
}

}  // namespace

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
    if (elapsed <= 0) return;
    m_lastTickTime += elapsed;

    if (!m_data || m_data->cd() <= 0) return;
    m_data->set_cd(static_cast<int32_t>(std::max<int64_t>(kReady, m_data->cd() - elapsed * kMillisPerSecond)));
    NotificationCenter::sharedInstance().post(kUIOLPrizeCoolDownUpdate);
}

void QNOnlinePrize::showOLPrizeLayer() const {
    if (!m_data) return;
    const bool isReady = m_data->cd() == kReady;
    QNPrizePanel panel{.title = text("OLPrize.Title"),
                       .tip = waitingTip(m_data->cd()),
                       .okTitle = text(isReady ? "Common.Get" : "Common.Confirm"),
                       .prizes = {m_data->prize()}};
    if (isReady) panel.onOk = requests::requestOLPrize;
    screenHooks().showPrizePanel(panel);
}

}  // namespace qan
