/*
 * Runs the part of a blow that every kind of attack shares. shootOn() puts the node on the field
 * and lets the subclass's shoot() place it and time its hits. strike() is the ready-made course
 * for a single blow: effect, hits, report, removal. hurtActionFinished() has to be the last step
 * of any course, since it tells the attacker and takes the node away.
 */
#include "Battle/Attacks/QNAttack.h"

#include <algorithm>

#include "Battle/BattleGrid.h"
#include "Sound/QNSoundManager.h"
#include "UI/UIConstants.h"
#include "layout/LayoutReader.h"
#include "layout/Timelines.h"

namespace qan {
namespace {

constexpr char kPlainHitEffect[] = "ccbi/effect_shouji.ccbi";
constexpr float kUsualEffectTime = 0.6f;
/// The end of an effect, which is not waited for.
constexpr float kEffectTail = 0.2f;

/// By attack type.
constexpr const char* kAttackSounds[] = {
    "sound/attack_daji.mp3",     "sound/attack_dunqi.mp3",     "sound/attack_daojian.mp3",
    "sound/attack_gongjian.mp3", "sound/attack_nengliang.mp3",
};

}  // namespace

QNAttack::QNAttack(QNBattleUnitModel& attacker, const QNSkillData* skill, std::vector<Hit> hits)
    : m_attacker(&attacker), m_hits(std::move(hits)) {
    // Copied, so the attack does not depend on the caller's record while it is under way.
    if (skill) m_skill = *skill;
    setScale(kBattleScale);
}

void QNAttack::shootOn(Node& field) {
    field.addChild(this, kTopZorder - 1);
    shoot();
}

std::optional<float> QNAttack::playEffect(const std::string& layout, float usualTime) {
    Node* effect = layout.empty() ? nullptr : readLayout(layout);
    if (!effect) return std::nullopt;
    Node* holder = addChild(create<Node>());
    holder->addChild(effect);
    // The mirroring sits on a holder, which leaves the scale of the effect itself untouched.
    if (target().isAttackerSide()) holder->setScaleX(-1);

    const Timelines* timelines = Timelines::of(effect);
    if (!timelines || timelines->names().empty()) return usualTime;
    // A timeline of 0.5 gives a wait of 0.3; one shorter than the tail gives 0 rather than a
    // negative delay.
    return std::max(timelines->duration(timelines->names().front()) - kEffectTail, 0.0f);
}

void QNAttack::strike() {
    if (!m_skill) playAttackSound();
    const bool hasOwnEffect = m_skill && !m_skill->effect.empty();
    const float effectTime =
        playEffect(hasOwnEffect ? m_skill->effect : kPlainHitEffect, kUsualEffectTime).value_or(kUsualEffectTime);
    runAfter(0, [this, effectTime] {
        tobody(1);
        runAfter(effectTime, [this] { hurtActionFinished(); });
    });
}

void QNAttack::playAttackSound() const {
    const int type = m_attacker->getAttackType();
    // Types outside 1 to 4 take the first sound, which keeps the index within the table.
    QNSoundManager::sharedInstance().playEffect(kAttackSounds[type > 0 && type < std::ssize(kAttackSounds) ? type : 0]);
}

void QNAttack::tobody(float share) {
    for (const Hit& hit : m_hits) hit.target->beAttacked(hit.info, skill(), share);
}

void QNAttack::hurtActionFinished() {
    m_attacker->attackTargetFinished();
    removeFromParent();
}

}  // namespace qan
