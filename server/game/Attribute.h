/*
 * Gives each attribute of a unit the number under which it is listed. The numbers have gaps and
 * are written out, so entries can be reordered but not renumbered freely.
 */
#pragma once

namespace qan::server {

/// The ids in a unit's attribute lists.
enum class Attribute {
    Power = 1,
    Magic = 3,
    Hp = 4,
    PowerAttack = 5,
    MagicAttack = 7,
    PowerDefence = 8,
    MagicDefence = 10,
    Critical = 11,
    Hit = 12,
    Break = 13,
    Kill = 14,
    Resilience = 15,
    Dodge = 16,
    Parry = 17,
    Cure = 18,
    HpGrowth = 19,
    PowerAttackGrowth = 20,
    MagicAttackGrowth = 21,
    PowerDefenceGrowth = 22,
    MagicDefenceGrowth = 23,
    Speed = 32,
    Fire = 35,
    Grass = 36,
    Water = 37,
    DamageFix = 40,
    FightPower = 42,
};

}  // namespace qan::server
