/*
 * Builds a light and a bobbing ring that carries the icon, and later sends them off. Both effects
 * must load in `init`, as `flyAway` relies on them.
 */
#include "Map/DropMarker.h"

#include "Resources/Layouts.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr Vec2 kBob{0, 8};
constexpr float kBobTime = 0.5f;
constexpr float kSpinTime = 0.4f;
constexpr float kFlightTime = 0.7f;
constexpr int kBobTag = 1;

}  // namespace

bool DropMarker::init() {
    m_glow = addChild(readCCBNode("ccbi/effect_diaoluo.ccbi"));
    m_ring = addChild(readCCBNode("ccbi/effect_guangquan.ccbi"), 1);
    if (!m_glow || !m_ring) return false;
    // Up 8 and down 8 in one second, so the ring never drifts. The tag lets `flyAway` stop this
    // action alone.
    m_ring->runAction(act::forever(act::sequence(act::moveBy(kBobTime, kBob), act::moveBy(kBobTime, -kBob))), kBobTag);
    if (!m_iconName.empty()) m_icon = m_ring->addChild(create<Sprite>(m_iconName), 1);
    return true;
}

void DropMarker::flyAway() {
    m_glow->setVisible(false);
    m_ring->stopAction(kBobTag);
    runTimeline(m_ring, "piaofu");
    if (m_icon) {
        m_icon->runAction(act::forever(act::spin(kSpinTime)));
        // Takes 0.2 + 0.4 = 0.6 seconds, so it ends before the marker goes at 0.7.
        m_icon->runAction(act::sequence(act::moveBy(0.2f, {0, -100}), act::easeIn(act::moveBy(0.4f, {0, 400}), 3)));
    }
    runAction(act::sequence(act::delay(kFlightTime), act::removeSelf()));
}

}  // namespace qan
