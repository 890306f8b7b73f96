/*
 * Replays a battle whose course and result the script already holds. nextBattleAction() drives it:
 * it steps through the frames until one announces a round, or starts an attack or a talk, and then
 * returns; past the last frame it reports the result. The replay rests until it is called again,
 * or until battleActionBegin() follows the announcement of a round. Team rage is taken from the
 * frames, but the bar learns of it through the listener, after the units have passed on their
 * gains. A test battle builds its own frame for each attack instead.
 */
#include "Battle/Model/QNBattleFieldModel.h"

#include <algorithm>
#include <limits>

#include "Battle/BattleTalk.h"
#include "Battle/Model/QNPetModel.h"
#include "Data/QNDataManager.h"

namespace qan {

using namespace protocol;

namespace {

// The order gives the values 0, 1 and 2 that frames carry as their action, so it must not be
// changed.
enum FrameAction { kActionAttack, kActionStory, kActionSubtitle };

constexpr int kTestHeroSlot = 5;
constexpr int kTestTargetSlot = -8;

void fillTestUnit(MsgBattleArmyInfo& unit, const char* name, int unitId, int slot) {
    constexpr int kHitPoints = 10000;
    constexpr int kLevel = 10;
    constexpr int kBullet = 210;
    unit.set_name(name);
    unit.set_iconid(unitId);
    unit.set_slotpos(slot);
    unit.set_hpmax(kHitPoints);
    unit.set_hp(kHitPoints);
    unit.set_level(kLevel);
    unit.set_bulletid(kBullet);
}

}  // namespace

// The rages are read from m_script because the parameter has been moved from; m_script must
// therefore be declared before them.
QNBattleFieldModel::QNBattleFieldModel(MsgBattleInit script)
    : m_script(std::move(script)), m_attackerRage(m_script.atkteamrage()), m_defenderRage(m_script.defteamrage()) {
    for (const auto& info : m_script.atkarmy()) m_attackers.push_back(makeRef<QNPetModel>(*this, info, true));
    for (const auto& info : m_script.defarmy()) m_defenders.push_back(makeRef<QNPetModel>(*this, info, false));
}

QNBattleFieldModel* QNBattleFieldModel::createTestBattle() {
    MsgBattleInit script;
    fillTestUnit(*script.add_atkarmy(), "1P", 34, 8);
    fillTestUnit(*script.add_atkarmy(), "Hero", -1, kTestHeroSlot);
    // Together with slots 8 and 5 above, this fills all nine places of the player's side.
    for (const int slot : {1, 2, 3, 4, 6, 7, 9}) fillTestUnit(*script.add_atkarmy(), "1P", 2, slot);
    fillTestUnit(*script.add_defarmy(), "2P", 209, kTestTargetSlot);

    auto* model = create<QNBattleFieldModel>(std::move(script));
    model->setTestAttack({});
    return model;
}

// The sign of the slot picks the side: 5 is sought among the attackers, -8 among the defenders.
// Null when no unit stands there, which callers have to expect.
QNBattleUnitModel* QNBattleFieldModel::getUnitModel(int slot) const {
    for (QNBattleUnitModel* unit : slot > 0 ? m_attackers : m_defenders) {
        if (unit->getPosition() == slot) return unit;
    }
    return nullptr;
}

int QNBattleFieldModel::getDefUnitCount(bool aliveOnly) const {
    const auto counts = [aliveOnly](const QNBattleUnitModel* unit) { return !aliveOnly || !unit->isDead(); };
    return static_cast<int>(std::ranges::count_if(m_defenders, counts));
}

// Null before the first frame, at -1, and past the last one, which is what ends the loop in
// nextBattleAction().
const MsgBattleFrame* QNBattleFieldModel::frameAt(int index) const {
    return index >= 0 && index < m_script.movies_size() ? &m_script.movies(index) : nullptr;
}

void QNBattleFieldModel::nextBattleAction() {
    if (!m_listener) return;
    if (m_testAttack) return beginTestBattle();
    // Comes before the check for the end, or a finished battle could not start again. The exchange
    // clears the wish, so one request rewinds once.
    if (std::exchange(m_replayWanted, false)) rewind();
    if (isOver()) return;

    while (const MsgBattleFrame* frame = frameAt(++m_frameIndex)) {
        // The frame that opens a round is only announced here. The index stays on it, and
        // battleActionBegin() plays it later. With frames of rounds 0, 0 and 1, the first and the
        // third are announced; the first needs the index test, as its round does not exceed the
        // initial 0.
        if (m_frameIndex == 0 || frame->round() > m_round) return openRound(*frame);
        if (play(*frame)) return;
    }
    reportResult();
}

void QNBattleFieldModel::battleActionBegin() {
    const MsgBattleFrame* frame = getCurrentFrame();
    // A frame that starts nothing would leave the replay standing, so it moves on to the next.
    if (!m_listener || !frame || !play(*frame)) nextBattleAction();
}

void QNBattleFieldModel::openRound(const MsgBattleFrame& frame) {
    m_round = frame.round();
    for (const PBAttribute& beans : frame.talentcds()) {
        if (QNBattleUnitModel* unit = getUnitModel(beans.id())) unit->setTalentBean(beans.value());
    }
    // Rounds count from 0 in the script and from 1 on screen. The cap keeps the addition from
    // overflowing at the largest int.
    const int shownRound = std::min(m_round, std::numeric_limits<int>::max() - 1) + 1;
    m_listener->newRoundNotify(shownRound, m_script.totalround());
}

// False when nothing was started that would move the replay on.
bool QNBattleFieldModel::play(const MsgBattleFrame& frame) {
    switch (frame.action()) {
        case kActionAttack: return playAttack(frame);
        case kActionStory:
        case kActionSubtitle: playTalk(frame); return true;
        default: return false;
    }
}

bool QNBattleFieldModel::playAttack(const MsgBattleFrame& frame) {
    // Empties the bar of the acting side before the attack starts. The totals stored next reach
    // the bar later, through addRageToBar().
    emptyRageForSuperSkill(frame.atkskill(), frame.atkslot() > 0);
    m_attackerRage = frame.atkteamrage();
    m_defenderRage = frame.defteamrage();
    // Statuses and buffs go before the actor is looked up, so they are removed even when the
    // attack itself cannot be shown.
    for (const PBAttribute& status : frame.removestatus()) {
        if (QNBattleUnitModel* unit = getUnitModel(status.id())) unit->removeStatus(status.value());
    }
    for (const PBAttribute& buff : frame.removebuffs()) {
        if (QNBattleUnitModel* unit = getUnitModel(buff.id())) unit->removeBuff(buff.value());
    }

    QNBattleUnitModel* actor = getUnitModel(frame.atkslot());
    if (!actor || !actor->attackTargets(frame)) return false;
    m_listener->battleActionNotify();
    return true;
}

void QNBattleFieldModel::playTalk(const MsgBattleFrame& frame) {
    // Held weakly, because the battle may be gone by the time the window is touched.
    const auto goOn = [model = WeakPtr(this)] {
        if (model) model->touchStoryDialog();
    };
    if (frame.action() == kActionSubtitle) return showBattleSubtitle(frame.sentence(), goOn);
    showBattleStory(frame, getUnitModel(frame.atkslot()), goOn);
}

void QNBattleFieldModel::emptyRageForSuperSkill(int skill, bool attackerSide) {
    const QNSkillData* talent = staticData().selectTalentInfo(skill, 1);
    if (talent && talent->isSuper) m_listener->rageChangeNotify(0, attackerSide, kNoNature, false);
}

// Hands the frame's gains to the units and counts those that accept, each of which is expected to
// answer through addRageToBar(). False means that there is nothing to wait for.
bool QNBattleFieldModel::handleRageChange() {
    const MsgBattleFrame* frame = getCurrentFrame();
    if (!frame) return false;
    m_awaitedRages = 0;
    for (const MsgBattleRageInfo& gain : frame->rageinfo()) {
        QNBattleUnitModel* unit = getUnitModel(gain.slot());
        if (unit && unit->addRage(gain.rageadd(), gain.nature())) ++m_awaitedRages;
    }
    return m_awaitedRages > 0;
}

void QNBattleFieldModel::addRageToBar(bool attackerSide, int nature) {
    // The bar moves once, at the last awaited answer: with three awaited, the first two calls
    // lower the count to 2 and 1, and the third passes. Calls that nobody awaits are ignored.
    if (m_awaitedRages == 0 || --m_awaitedRages > 0 || !m_listener) return;
    m_listener->rageChangeNotify(attackerSide ? m_attackerRage : m_defenderRage, attackerSide, nature, true);
}

void QNBattleFieldModel::reportResult() {
    if (isVictory()) return m_listener->battleSuccessNotify(!m_simulate);
    m_listener->battleFailedNotify(!m_simulate);
}

void QNBattleFieldModel::replay() {
    m_replayWanted = true;
    // During the battle the wish waits for the next step. Once the battle is over no further step
    // is due, so it is taken here.
    if (isOver()) nextBattleAction();
}

/// The talk's window has gone by itself.
void QNBattleFieldModel::touchStoryDialog() {
    nextBattleAction();
}

void QNBattleFieldModel::rewind() {
    // Stepping on from -1 lands on frame 0, which opens its round again.
    m_frameIndex = -1;
    m_round = 0;
    m_attackerRage = m_script.atkteamrage();
    m_defenderRage = m_script.defteamrage();
    resetUnitStatus();
    // Told last, when rage and units are already back at their start.
    m_listener->replayNotify();
}

void QNBattleFieldModel::resetUnitStatus() {
    for (QNBattleUnitModel* unit : m_attackers) unit->resetStatus();
    for (QNBattleUnitModel* unit : m_defenders) unit->resetStatus();
}

void QNBattleFieldModel::beginTestBattle() {
    MsgBattleFrame frame;
    // Read afresh for every attack, so a change made in between shows in the next one.
    frame.set_atkposition(m_testAttack->moveType);
    frame.set_atkskill(m_testAttack->skill);
    MsgBattleAtkInfo& hit = *frame.add_atkinfo();
    hit.set_tgtslot(kTestTargetSlot);
    hit.set_hit(1);
    hit.set_damage(-1);

    emptyRageForSuperSkill(m_testAttack->skill, true);
    QNBattleUnitModel* hero = getUnitModel(kTestHeroSlot);
    if (hero) hero->updateUnitID(m_testAttack->pet);
    // An attack that cannot be shown is tried again after the pause between rounds, by when it may have been changed.
    if (!hero || !hero->attackTargets(frame)) m_listener->newRoundNotify(1, 1);
}

}  // namespace qan
