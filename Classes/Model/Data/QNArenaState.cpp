/*
 * Keeps the latest arena state by replacing it whole. A partial change is made on a fresh copy
 * that then takes the old one's place, so a screen holding the earlier pointer never sees it
 * change. The event is raised last, so listeners that read the state get the new one.
 */
#include "Data/QNArenaState.h"

#include "Data/QNSlices.h"
#include "PBPvp.pb.h"

namespace qan {

using namespace protocol;

void QNArenaState::apply(const MsgPvpInitResponse& state) {
    m_state = std::make_shared<MsgPvpInitResponse>(state);
    announceSlices({QNSlice::Arena});
}

void QNArenaState::applyPurchase(const MsgPvpBuyTimeResponse& bought) {
    // Without a first state there is nothing to amend, so the purchase is dropped and no event is
    // raised.
    if (!m_state) return;
    auto changed = std::make_shared<MsgPvpInitResponse>(*m_state);
    changed->set_timeleft(bought.timeleft());
    changed->set_singletimeprice(bought.singletimeprice());
    changed->set_canbuytime(bought.canbuytime());
    changed->set_totaltimeprice(bought.totaltimeprice());
    m_state = std::move(changed);
    announceSlices({QNSlice::Arena});
}

void QNArenaState::clearCoolDown() {
    if (!m_state) return;
    auto changed = std::make_shared<MsgPvpInitResponse>(*m_state);
    changed->set_cd(0);
    m_state = std::move(changed);
    announceSlices({QNSlice::Arena});
}

}  // namespace qan
