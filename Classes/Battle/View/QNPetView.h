#pragma once

#include "Battle/View/QNBattleUnitView.h"

namespace qan {

/// The figure that the field stands in a slot for each unit, the hero's among them.
class QNPetView final : public QNBattleUnitView {
public:
    using QNBattleUnitView::QNBattleUnitView;
};

/// The hero's own kind of figure. It draws as any other, and the field makes none, as the hero is a pet there.
class QNRoleView final : public QNBattleUnitView {
public:
    using QNBattleUnitView::QNBattleUnitView;
};

}  // namespace qan
