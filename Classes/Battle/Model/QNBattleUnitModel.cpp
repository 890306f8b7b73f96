/*
 * Carries one fighter through its part of a frame by counting what is still awaited. attackTargets
 * starts the view's attack, emitAttackNotify turns the blow into launched hits, and
 * attackTargetFinished takes off one step at a time. At zero the buffs are shown, and after the
 * last of them the view is told to finish and calls endAttackAction, which moves the field on.
 * Calls that find nothing awaited are ignored, so a stray one cannot advance the replay twice.
 */
#include "Battle/Model/QNBattleUnitModel.h"

#include <algorithm>

#include "Battle/Attacks/QNAoEAttack.h"
#include "Battle/Attacks/QNBullet.h"
#include "Battle/Attacks/QNCloseAttack.h"
#include "Battle/BattleGrid.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Data/QNDataManager.h"
#include "Data/QNGender.h"
#include "PBPlayer.pb.h"
#include "UI/ScreenPoint.h"

namespace qan {

using namespace protocol;

namespace {

/// A hero's code is its posture times this, plus its gender.
constexpr int kGenderCodes = 4;
constexpr int kPlayersOwnGender = 2;

// Widens before negating, as the lowest int has no positive counterpart. An id of -9 gives 9, so
// posture 9 / 4 = 2 and gender code 9 % 4 = 1; a pet gives 0.
int64_t heroCode(int unitId) {
    return unitId > 0 ? 0 : -static_cast<int64_t>(unitId);
}

/// The figures whose leap ends beside the target, and not on it.
bool leapsShort(int unitId) {
    return unitId == 9 || unitId == 174;
}

}  // namespace

// m_hp reads m_info and not info, which has been moved from by then, so m_info must stay declared
// before m_hp.
QNBattleUnitModel::QNBattleUnitModel(QNBattleFieldModel& field, MsgBattleArmyInfo info, bool attackerSide)
    : m_field(&field), m_info(std::move(info)), m_attackerSide(attackerSide), m_hp(m_info.hp()) {}

void QNBattleUnitModel::removeListener(const QNBattleUnitModelListener* listener) {
    if (m_listener == listener) m_listener = nullptr;
}

int QNBattleUnitModel::getHPPercent() const {
    if (getSumHP() <= 0) return 0;
    // Multiplies in 64 bits, since hit points times 100 can overflow an int. 1 of 200 gives 0, so
    // 0 does not prove the unit dead.
    return static_cast<int>(int64_t{std::clamp(m_hp, 0, getSumHP())} * 100 / getSumHP());
}

int QNBattleUnitModel::getGender() const {
    const int code = static_cast<int>(heroCode(getUnitID()) % kGenderCodes);
    if (code != kPlayersOwnGender) return code;
    return playerData().hasSnapshot() ? playerData().snapshot().gender() : kGenderBoy;
}

int QNBattleUnitModel::getPosture() const {
    return static_cast<int>(heroCode(getUnitID()) / kGenderCodes);
}

std::string QNBattleUnitModel::getAtkBulletName() const {
    return "icon/item/itemImage_" + std::to_string(m_info.bulletid()) + ".png";
}

Size QNBattleUnitModel::getUnitSize() const {
    return m_listener ? m_listener->getUnitSize() : Size{};
}

QNBattleUnitModel* QNBattleUnitModel::unitAt(int slot) const {
    return m_field ? m_field->getUnitModel(slot) : nullptr;
}

bool QNBattleUnitModel::attackTargets(const MsgBattleFrame& frame) {
    const int moveType = frame.atkposition();
    if (!m_listener || moveType < kMoveNone || moveType > kMoveDive) return false;
    // Stored before the search, because leadingTarget, isMoving and placeBefore read m_attack.
    m_attack = frame;
    const QNBattleUnitModel* target = leadingTarget();
    if (!target) return false;

    // The blow is one step, and the way back another. Each hit that the blow launches adds its own.
    m_awaitsBlow = true;
    // A run with three separate hits awaits 2 + 3 = 5 steps in all.
    m_awaitedSteps = isMoving() ? 2 : 1;
    if (isMoving()) {
        m_listener->performAttackAction(placeBefore(*target), moveType, frame.atkskill());
    } else {
        m_listener->performAttackAction(moveType, frame.atkskill());
    }
    return true;
}

// The target of the middle hit or, when that is missing, the next one that is there.
const QNBattleUnitModel* QNBattleUnitModel::leadingTarget() const {
    const int count = m_attack.atkinfo_size();
    // Three hits are tried in the order 1, 2, 0. With no hits the loop body, and its division by
    // count, is not reached.
    for (int step = 0; step < count; ++step) {
        if (const auto* target = unitAt(m_attack.atkinfo((count / 2 + step) % count).tgtslot())) return target;
    }
    return nullptr;
}

Vec2 QNBattleUnitModel::placeBefore(const QNBattleUnitModel& target) const {
    const float width = getUnitSize().width;
    // For an attacker 100 wide and a target 60 wide, the gap is 80 for a run, 25 for a leap and 50
    // for a dive.
    float gap = (width + target.getUnitSize().width) / 2;
    if (m_attack.atkposition() == kMoveLeap && !leapsShort(getUnitID())) gap = width / 4;
    if (m_attack.atkposition() == kMoveDive) gap = width / 2;

    Vec2 place = calcPetPosition(target.getPosition());
    place.x += place.x > VQXGetScreenPoint(0, 0, kAlignCenter).x ? -gap : gap;
    return place;
}

void QNBattleUnitModel::emitAttackNotify() {
    if (!std::exchange(m_awaitsBlow, false) || !m_listener) return;
    const QNSkillData* skill = staticData().selectTalentInfo(m_attack.atkskill(), 1);

    std::vector<QNAttack::Hit> hits;
    for (const MsgBattleAtkInfo& info : m_attack.atkinfo()) {
        if (QNBattleUnitModel* target = unitAt(info.tgtslot())) hits.push_back({info, target});
    }

    // An area skill makes one attack of all its hits, and so adds one step however many units it
    // strikes.
    if (skill && skill->isArea && !hits.empty()) {
        launch(create<QNAoEAttack>(*this, skill, std::move(hits)));
    } else if (isMoving() || (skill && skill->isClose)) {
        for (const QNAttack::Hit& hit : hits) launch(create<QNCloseAttack>(*this, skill, hit));
    } else {
        for (const QNAttack::Hit& hit : hits) launch(create<QNBullet>(*this, skill, hit));
    }
    // Takes off the blow's own step only after the launches have added theirs; earlier, an attack
    // in place would drop to zero and end before its hits.
    attackTargetFinished();
}

void QNBattleUnitModel::launch(QNAttack* attack) {
    Node* field = m_listener->getField();
    if (!field) return;
    ++m_awaitedSteps;
    attack->shootOn(*field);
}

void QNBattleUnitModel::beAttacked(const MsgBattleAtkInfo& hit, const QNSkillData* skill, float scale) {
    if (isDead()) return;
    // Damage is added, so a wounding hit is negative: 100 hit points, damage -60 and scale 0.5
    // leave 70. The sum is a double so that it cannot overflow before the clamp.
    const double remaining = m_hp + static_cast<double>(hit.damage()) * scale;
    m_hp = static_cast<int>(std::clamp<double>(remaining, 0, std::max(getSumHP(), 0)));
    if (!m_listener) return;
    m_listener->performHurtAction(hit, skill, scale);
    if (isDead()) m_listener->performDeadAction();
}

void QNBattleUnitModel::attackTargetFinished() {
    if (m_awaitedSteps == 0 || --m_awaitedSteps > 0 || !m_listener) return;
    m_listener->performNormalAction();
    showBuffs();
    // Without buffs no buffFinished will come, so the end is told here.
    if (m_awaitedBuffs == 0) m_listener->battleActionFinishNotify();
}

void QNBattleUnitModel::showBuffs() {
    m_awaitedBuffs = 0;
    for (int index = 0; index < m_attack.buffinfo_size(); ++index) {
        const MsgBattleBuffInfo& buff = m_attack.buffinfo(index);
        for (const int slot : buff.slot()) {
            QNBattleUnitModel* unit = unitAt(slot);
            // A unit without a view has nobody to report back, so it must not be counted.
            if (!unit || !unit->m_listener) continue;
            ++m_awaitedBuffs;
            unit->showBuffEffect(buff, *this, index);
        }
    }
}

void QNBattleUnitModel::showBuffEffect(const MsgBattleBuffInfo& buff, QNBattleUnitModel& attacker, int index) {
    m_listener->performBuffEffect(buff, attacker, index);
}

void QNBattleUnitModel::buffFinished() {
    if (m_awaitedBuffs == 0 || --m_awaitedBuffs > 0 || !m_listener) return;
    m_listener->battleActionFinishNotify();
}

void QNBattleUnitModel::endAttackAction() {
    // Once rage gains have been started, the replay goes on after them; going on here too would
    // skip a frame.
    if (m_field && !m_field->handleRageChange()) m_field->nextBattleAction();
}

bool QNBattleUnitModel::addRage(int rage, int nature) {
    if (!m_listener) return false;
    m_rageNature = nature;
    m_listener->performRageChange(rage, m_attackerSide, nature);
    return true;
}

void QNBattleUnitModel::rageActionFinished() {
    if (m_field) m_field->addRageToBar(m_attackerSide, m_rageNature);
}

void QNBattleUnitModel::setTalentBean(int filled) {
    if (m_listener) m_listener->updateTalentBean(filled);
}

void QNBattleUnitModel::removeStatus(int status) {
    if (m_listener) m_listener->removeStatus(status);
}

void QNBattleUnitModel::removeBuff(int originId) {
    if (m_listener) m_listener->removeBuff(originId);
}

void QNBattleUnitModel::updateUnitID(int unitId) {
    if (unitId == getUnitID()) return;
    m_info.set_iconid(unitId);
    if (m_listener) m_listener->updateUnitID(unitId);
}

void QNBattleUnitModel::resetStatus() {
    // Back to the hit points of the script, which may be below the maximum.
    m_hp = m_info.hp();
    if (m_listener) m_listener->resetStatusNotify();
}

}  // namespace qan
