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
    /// Sends one beat, which awaits no reply. Refused, like every send, while the link has timed out.
    static void heatBeating();

    Timer m_timer;
};

}  // namespace qan
