#pragma once

#include <memory>

#include "PBForward.h"

namespace qan {

/// The goddess escort as the server told it last: the goddesses under way in the player's world, the player's own
/// remaining escort time and the day's counts. Each push of the state raises the event of `QNSlice::Escorts`.
///
///     if (const auto state = dataManager().escorts().state()) map->show(*state);
class QNEscorts {
public:
    /// Null until the server has told it. A copy that a screen keeps stays whole and unchanged.
    std::shared_ptr<const protocol::MsgEscortInitResponse> state() const { return m_state; }
    void apply(const protocol::MsgEscortInitResponse& state);

private:
    std::shared_ptr<const protocol::MsgEscortInitResponse> m_state;
};

}  // namespace qan
