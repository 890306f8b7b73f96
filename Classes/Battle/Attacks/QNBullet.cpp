/*
 * Flies a picture from the middle of the attacker to the middle of the target by moving the attack
 * node itself, then strikes where the node has arrived. Flight and hit do not depend on the
 * picture: when none is found, the node still travels and deals its hit.
 */
#include "Battle/Attacks/QNBullet.h"

#include <cmath>
#include <numbers>

#include "Battle/BattleGrid.h"
#include "actions/Actions.h"
#include "core/Log.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr float kPointsPerSecond = 2000;
constexpr float kRestBeforeHit = 0.05f;
constexpr float kHalfTurn = 180;

Vec2 middleOf(const QNBattleUnitModel& unit) {
    return calcPetPosition(unit.getPosition()) + Vec2{0, unit.getUnitSize().height / 2};
}

}  // namespace

void QNBullet::shoot() {
    setPosition(middleOf(attacker()));
    const Vec2 flight = middleOf(target()) - position();
    showBullet(flight);
    // The time follows the distance, so the speed is constant: 1000 points take 0.5 seconds.
    runAction(act::sequence(act::moveBy(std::hypot(flight.x, flight.y) / kPointsPerSecond, flight),
                            act::delay(kRestBeforeHit), act::call([this] { finishMove(); })));
}

void QNBullet::showBullet(Vec2 flight) {
    const std::string picture = skill() ? skill()->getBallEffect() : attacker().getAtkBulletName();
    SpriteFrame* frame = FrameCache::sharedInstance().find(picture);
    if (!frame) return;

    // The pictures point to the right.
    const bool mirrored = !attacker().isAttackerSide();
    const float angle = std::atan2(-flight.y, flight.x) * kHalfTurn / std::numbers::pi_v<float>;
    log::debug("bullet angle {}", angle);
    auto* bullet = addChild(create<Sprite>(frame));
    bullet->setFlipX(mirrored);
    // A mirrored picture already points left, so half a turn comes off: a flight at 170 degrees is
    // drawn at -10.
    bullet->setRotation(mirrored ? angle - kHalfTurn : angle);
    if (Node* trail = bullet->addChild(create<Sprite>("fx_trail.png"), -1)) {
        trail->setAnchor({1, 0.5f});
        trail->setPosition(bullet->size().center());
        trail->setScaleX(mirrored ? -1 : 1);
    }
    m_bullet = bullet;
}

void QNBullet::finishMove() {
    // The node stays until the hit's effect ends, and the picture would hang there with it.
    if (m_bullet) m_bullet->setVisible(false);
    strike();
}

}  // namespace qan
