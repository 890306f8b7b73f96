#pragma once

#include <memory>

#include "PBForward.h"

namespace qan {

/// The arena as the server told it last: its replies of the arena's state and of a refresh, the prices and challenges
/// that a purchase leaves, and the push that clears the cool-down. Each change raises the event of `QNSlice::Arena`.
///
///     if (const auto state = dataManager().arena().state()) show(*state);
class QNArenaState {
public:
    /// Null until the server has told it. A copy that a screen keeps stays whole and unchanged.
    std::shared_ptr<const protocol::MsgPvpInitResponse> state() const { return m_state; }

    void apply(const protocol::MsgPvpInitResponse& state);
    void applyPurchase(const protocol::MsgPvpBuyTimeResponse& bought);
    void clearCoolDown();

private:
    std::shared_ptr<const protocol::MsgPvpInitResponse> m_state;
};

}  // namespace qan
