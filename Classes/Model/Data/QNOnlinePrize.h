#pragma once

#include <cstdint>
#include <memory>

#include "PBForward.h"
#include "core/Scheduler.h"

namespace qan {

/// The prize for staying online. It counts the server's waiting time down by the wall clock, so that it catches up
/// after a pause, and posts `kUIOLPrizeCoolDownUpdate` whenever that time changes.
class QNOnlinePrize {
public:
    // The values of `cd` that are no number of milliseconds.
    static constexpr int kReady = 0;
    static constexpr int kNoneLeftToday = -1;
    static constexpr int kUnavailable = -2;

    QNOnlinePrize();
    ~QNOnlinePrize();

    /// Null before the first push.
    const protocol::MsgPrizeEverydayPush* getOLPrizeData() const { return m_data.get(); }
    void setOLPrizeData(const protocol::MsgPrizeEverydayPush& data);

    /// Pops up the prize, with a button that takes it once it is ready.
    void showOLPrizeLayer() const;

private:
    void update();

    std::unique_ptr<protocol::MsgPrizeEverydayPush> m_data;
    int64_t m_lastTickTime = 0;
    Timer m_timer;
};

}  // namespace qan
