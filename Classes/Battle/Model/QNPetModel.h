#pragma once

#include <utility>

#include "Battle/Model/QNBattleUnitModel.h"

namespace qan {

/// What a replay makes of each fighter of its script, the hero included: the hero fights as one of the team.
class QNPetModel final : public QNBattleUnitModel {
public:
    QNPetModel(QNBattleFieldModel& field, protocol::MsgBattleArmyInfo info, bool attackerSide)
        : QNBattleUnitModel(field, std::move(info), attackerSide) {}

    bool isPet() const override { return true; }
};

/// The player's own role as a unit of its kind. A replay keeps the hero as a pet, so it makes none of these.
class QNRoleModel final : public QNBattleUnitModel {
public:
    QNRoleModel(QNBattleFieldModel& field, protocol::MsgBattleArmyInfo info, bool attackerSide)
        : QNBattleUnitModel(field, std::move(info), attackerSide) {}

    bool isRole() const override { return true; }
};

}  // namespace qan
