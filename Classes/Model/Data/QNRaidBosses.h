#pragma once

#include <memory>

#include "PBForward.h"

namespace qan {

/// The raid's bosses, as the server listed them last, with what the player's own attacks and claims have changed
/// since: an attack takes its damage off the boss, a claimed kill takes the boss off the list, and a finder is asked
/// once whether to share. Each change raises the event of `QNSlice::Raid`.
///
///     if (const protocol::DemonorData* boss = dataManager().raid().boss(id)) showHp(boss->hp(), boss->hpmax());
class QNRaidBosses {
public:
    /// Null until the server has listed them. A copy that a screen keeps stays whole and unchanged.
    std::shared_ptr<const protocol::MsgDemonorListResponse> list() const { return m_list; }
    /// Null for a boss that the list lacks.
    const protocol::DemonorData* boss(int id) const;

    void apply(const protocol::MsgDemonorListResponse& list);
    /// The boss loses the damage dealt; its hit points may go below 0, which the bar shows as empty.
    void apply(const protocol::MsgDemonorBattleResponse& attack);
    /// The kill of the boss was claimed.
    void removeBoss(int id);
    /// The finder has been asked whether to share the boss, which is asked once.
    void markShareAsked(int id);

private:
    protocol::DemonorData* toChange(int id);

    std::shared_ptr<protocol::MsgDemonorListResponse> m_list;
};

}  // namespace qan
