/*
 * A repeating timer sends kHeartbeat every ten seconds, first ten seconds after construction, for
 * as long as m_timer lives.
 */
#include "Net/QNHeatBeating.h"

#include "Net/Request.h"

namespace qan {
namespace {

constexpr float kHeartbeatSeconds = 10;

}  // namespace

QNHeatBeating::QNHeatBeating()
    : m_timer(Scheduler::sharedInstance().every(kHeartbeatSeconds, [](float) { heatBeating(); })) {}

void QNHeatBeating::heatBeating() {
    sendNoResponse(kHeartbeat);
}

}  // namespace qan
