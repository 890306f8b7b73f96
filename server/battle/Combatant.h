#pragma once

#include <optional>
#include <set>

#include "battle/Army.h"

namespace qan::server {

/// A fighter, and what the battle has done to it so far.
struct Combatant {
    struct Buff {
        int talentId = 0;
        Attribute attribute{};
        int percent = 0;
        int lastRound = 0;
    };

    Fighter fighter;
    int slot = 0;  ///< Negative on the defending side.
    int hp = 0;
    int beans = 0;
    std::set<protocol::PBBattleStatus> statuses = {};  ///< Each lasts through the unit's next turn.
    std::optional<Buff> buff = {};                     ///< The client shows one at a time.

    int value(Attribute attribute) const {
        const auto found = fighter.values.find(attribute);
        const int base = found == fighter.values.end() ? 0 : found->second;
        return buff && buff->attribute == attribute ? base + base * buff->percent / 100 : base;
    }

    int maxHp() const { return fighter.look.hpmax(); }
    int attack() const { return value(fighter.usesMagic ? Attribute::MagicAttack : Attribute::PowerAttack); }
    bool isAlive() const { return hp > 0; }
    /// 0 is the front.
    int column() const { return (std::abs(slot) - 1) / 3; }
    int row() const { return (std::abs(slot) - 1) % 3; }
};

}  // namespace qan::server
