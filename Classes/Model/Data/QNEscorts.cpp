/*
 * Swaps in a fresh immutable copy of each pushed escort state, then announces the change.
 */
#include "Data/QNEscorts.h"

#include "Data/QNSlices.h"
#include "PBEscort.pb.h"

namespace qan {

void QNEscorts::apply(const protocol::MsgEscortInitResponse& state) {
    m_state = std::make_shared<const protocol::MsgEscortInitResponse>(state);
    announceSlices({QNSlice::Escorts});
}

}  // namespace qan
