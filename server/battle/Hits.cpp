#include "battle/Hits.h"

#include <algorithm>

#include "PBGameSetting.pb.h"

namespace qan::server {
namespace {

using namespace protocol;

constexpr double kCriticalFactor = 1.6;
constexpr double kParryFactor = 0.5;
constexpr double kElementFactor = 1.3;
constexpr int kSpreadPercent = 8;
/// The client deals an area's damage in this many equal ticks, and truncates each.
constexpr int kAreaTicks = 4;

/// Fire beats grass, grass beats water, and water beats fire.
bool beats(const Combatant& actor, const Combatant& target) {
    return (actor.fighter.look.energysource() + 1) % EnergyCfg_ARRAYSIZE == target.fighter.look.energysource();
}

/// What is left of a blow after the target's defence, its element and its parry.
double harm(const Combatant& actor, const Combatant& target, MsgBattleAtkInfo& hit, Dice& dice) {
    using enum Attribute;
    const double attack = std::max(actor.attack(), 1);
    double share = attack / (attack + target.value(actor.fighter.usesMagic ? MagicDefence : PowerDefence));
    if (beats(actor, target)) {
        hit.set_isrestrict(true);
        share *= kElementFactor;
    }
    if (hit.critical() == 0 && dice.chance(target.value(Parry) - actor.value(Break))) {
        hit.set_parry(1);
        share *= kParryFactor;
    }
    return share;
}

}  // namespace

MsgBattleAtkInfo strike(const Combatant& actor, Combatant& target, const Talent* skill, Dice& dice) {
    using enum Attribute;
    MsgBattleAtkInfo hit;
    hit.set_tgtslot(target.slot);
    // Skills take long to charge and to show, so only plain attacks miss.
    if (!skill && !dice.chance(actor.value(Hit) - target.value(Dodge))) return hit;
    hit.set_hit(1);

    const bool heals = skill && skill->heals;
    double amount = actor.attack() * (skill ? skill->power / 100.0 : 1.0);
    amount *= 1 + dice.between(-kSpreadPercent, kSpreadPercent) / 100.0;
    if (dice.chance(actor.value(Critical) - target.value(Resilience))) {
        hit.set_critical(1);
        amount *= kCriticalFactor;
    }
    if (!heals) amount *= harm(actor, target, hit, dice);

    const int step = skill && skill->isArea ? kAreaTicks : 1;
    const int points = std::max(static_cast<int>(amount) / step, 1) * step;
    hit.set_damage(heals ? points : -points);
    target.hp = std::clamp(target.hp + hit.damage(), 0, target.maxHp());

    if (skill && target.isAlive() && PBBattleStatus_IsValid(skill->status)) {
        const auto status = static_cast<PBBattleStatus>(skill->status);
        // A boss that could be kept stunned would be no boss.
        const bool immune = status == BATTLE_STATUS_STUNNED && target.fighter.look.isboss();
        if (!immune && target.statuses.insert(status).second) hit.add_tgtstatus(status);
    }
    return hit;
}

}  // namespace qan::server
