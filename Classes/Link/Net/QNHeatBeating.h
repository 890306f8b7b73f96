#pragma once

#include "core/Scheduler.h"
#include "core/Singleton.h"

namespace qan {

/// Tells the server every ten seconds that the player is still there. It beats from its first use, after the role's
/// login, until it is purged.
class QNHeatBeating : public Singleton<QNHeatBeating> {
public:
    QNHeatBeating();

private:
    Timer m_timer;
};

}  // namespace qan
