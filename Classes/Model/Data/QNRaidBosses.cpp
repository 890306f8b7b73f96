/*
 * Keeps the raid's boss list behind a shared pointer and changes it by copy on write. A fresh
 * listing replaces the pointer; the three smaller changes go through `toChange`, which copies the
 * list first, and raise the raid event after the edit.
 */
#include "Data/QNRaidBosses.h"

#include <algorithm>

#include "Data/QNSlices.h"
#include "PBDemonor.pb.h"

namespace qan {

using namespace protocol;

const DemonorData* QNRaidBosses::boss(int id) const {
    if (!m_list) return nullptr;
    const auto found = std::ranges::find(m_list->demonors(), id, &DemonorData::id);
    return found == m_list->demonors().end() ? nullptr : &*found;
}

DemonorData* QNRaidBosses::toChange(int id) {
    // Looking first spares the copy for an unknown id and keeps a missing list from being
    // dereferenced.
    if (!boss(id)) return nullptr;
    // Copies handed out before stay as they were.
    m_list = std::make_shared<MsgDemonorListResponse>(*m_list);
    return &*std::ranges::find(*m_list->mutable_demonors(), id, &DemonorData::id);
}

void QNRaidBosses::apply(const MsgDemonorListResponse& list) {
    m_list = std::make_shared<MsgDemonorListResponse>(list);
    announceSlices({QNSlice::Raid});
}

void QNRaidBosses::apply(const MsgDemonorBattleResponse& attack) {
    DemonorData* boss = toChange(attack.demonorid());
    if (!boss) return;
    boss->set_hp(boss->hp() - attack.damage());
    announceSlices({QNSlice::Raid});
}

void QNRaidBosses::removeBoss(int id) {
    if (!toChange(id)) return;
    auto& bosses = *m_list->mutable_demonors();
    bosses.erase(std::ranges::find(bosses, id, &DemonorData::id));
    announceSlices({QNSlice::Raid});
}

void QNRaidBosses::markShareAsked(int id) {
    DemonorData* boss = toChange(id);
    // A boss that is no longer open to sharing raises no event, so a second call is silent.
    if (!boss || !boss->canshare()) return;
    boss->set_canshare(false);
    announceSlices({QNSlice::Raid});
}

}  // namespace qan
