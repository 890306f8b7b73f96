/*
 * Lays buttons out in a row from the origin and animates them in and out together with the bar
 * behind them. Opening and closing both begin with `reset`, which ends what is still running, so
 * either may interrupt the other. Closed, the row is hidden and its buttons rest at the origin.
 */
#include "UI/Hud/MenuFan.h"

#include "actions/Actions.h"
#include "scene/NineSlice.h"

namespace qan {
namespace {

constexpr float kSpacing = 85;
constexpr float kBarOverhang = 60;
constexpr float kOvershoot = 35;
constexpr float kFlightTime = 0.3f;
constexpr float kSettleTime = MenuFan::kFanTime - kFlightTime;
constexpr float kEaseRate = 2;
constexpr float kFullTurn = 360;

}  // namespace

bool MenuFan::init() {
    m_bar = addChild(create<NineSlice>("menu_line.png"));
    if (!m_bar) return false;
    // Anchored at its right end, the bar grows leftwards from the toggle; the quarter turn makes
    // the same growth point up.
    m_bar->setAnchor({1, 0.5f});
    m_bar->setRotation(m_direction == Direction::Up ? 90 : 0);
    setVisible(false);
    return true;
}

void MenuFan::add(Node* button) {
    m_buttons.emplace_back(addChild(button));
    // Three buttons give 3 * 85 + 60 = 315.
    m_bar->setSize({kSpacing * m_buttons.size() + kBarOverhang, m_bar->size().height});
}

void MenuFan::clear() {
    reset(false);
    for (Node* button : std::exchange(m_buttons, {})) button->removeFromParent();
}

void MenuFan::expand(bool animate) {
    if (m_buttons.empty()) return;
    // Also stops the hiding step of a collapse still under way, which would otherwise make the
    // reopened row vanish.
    reset(true);
    if (animate) m_bar->runAction(act::fadeIn(kFanTime));

    // Three buttons land at 255, 170 and 85. When animated, the first flies to 290 and then
    // settles back to 255.
    float distance = kSpacing * m_buttons.size();
    for (Node* button : m_buttons) {
        if (animate) {
            auto flight = act::sequence(act::moveTo(kFlightTime, along(distance + kOvershoot)),
                                        act::moveTo(kSettleTime, along(distance)));
            button->runAction(act::easeOut(act::together(flight, act::rotateBy(kFanTime, kFullTurn)), kEaseRate));
        } else {
            button->setPosition(along(distance));
        }
        distance -= kSpacing;
    }
}

void MenuFan::collapse(bool animate) {
    if (m_buttons.empty()) return;
    // An animated row stays visible until the bar has faded; otherwise it is hidden at once.
    reset(animate);
    if (animate) m_bar->runAction(act::sequence(act::fadeOut(kFanTime), act::call([this] { setVisible(false); })));

    for (Node* button : m_buttons) {
        if (animate) {
            // A short move outwards, then home to the toggle: the opening flight in reverse.
            auto flight = act::sequence(act::moveBy(kSettleTime, along(kOvershoot)), act::moveTo(kFlightTime, {}));
            auto all = act::together(flight, act::fadeOut(kFanTime), act::rotateBy(kFanTime, -kFullTurn));
            button->runAction(act::easeIn(all, kEaseRate));
        } else {
            button->setPosition({});
        }
    }
}

Vec2 MenuFan::along(float distance) const {
    return m_direction == Direction::Up ? Vec2{0, distance} : Vec2{-distance, 0};
}

// Undoes what a finished or interrupted animation leaves behind, such as zero opacity or a half
// turn. Positions are left alone, so a new flight starts from where the button is. The bar's
// rotation is kept too, since it carries the row's direction.
void MenuFan::reset(bool visible) {
    setVisible(visible);
    for (Node* part : children()) {
        part->stopAllActions();
        part->setOpacity(255);
    }
    for (Node* button : m_buttons) {
        button->setRotation(0);
        button->setScale(1);
    }
}

}  // namespace qan
