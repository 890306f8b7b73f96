/*
 * Places the attack at its target's slot and strikes immediately.
 */
#include "Battle/Attacks/QNCloseAttack.h"

#include "Battle/BattleGrid.h"

namespace qan {

void QNCloseAttack::shoot() {
    setPosition(calcPetPosition(target().getPosition()));
    strike();
}

}  // namespace qan
