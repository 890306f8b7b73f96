#include "Battle/Attacks/QNCloseAttack.h"

#include "Resources/BattleGrid.h"

namespace qan {

void QNCloseAttack::shoot() {
    setPosition(calcPetPosition(target().getPosition()));
    strike();
}

}  // namespace qan
