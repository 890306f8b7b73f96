#include "Battle/Attacks/QNAoEAttack.h"

#include "Battle/BattleGrid.h"

namespace qan {
namespace {

constexpr int kMiddleSlot = 5;
constexpr int kTicks = 4;
constexpr float kHitShare = 1.0f / kTicks;
constexpr float kUsualEffectTime = 1.5f;

}  // namespace

void QNAoEAttack::shoot() {
    setPosition(calcPetPosition(target().getPosition() < 0 ? -kMiddleSlot : kMiddleSlot));
    // Without its effect the skill still hurts, or units that the script has felled would stay standing.
    const float duration = playEffect(skill()->effect, kUsualEffectTime).value_or(0);
    for (int tick = 0; tick < kTicks; ++tick) {
        runAfter(duration * kHitShare * static_cast<float>(tick), [this] { tobody(kHitShare); });
    }
    runAfter(duration, [this] { hurtActionFinished(); });
}

}  // namespace qan
