/*
 * Fills one row of the boss list and runs its countdown. A row has three looks, counting down,
 * escaped and fallen, which share the time label, the battle icon and the escaped mark, so each
 * look sets the visibility of all three. The tick scheduled on entry does nothing unless
 * setEscapeTime has started the count.
 */
#include "Evil/QNEvilItem.h"

#include "Localize/Text.h"
#include "Localize/TimeText.h"
#include "Resources/Layouts.h"
#include "UI/Qan/QNPetNode.h"
#include "core/Clock.h"
#include "scene/Sprite.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr Size kIconInner{80, 80};
constexpr float kChestScale = 0.7f;
constexpr const char* kCountdown = "escape";

int64_t now() {
    return Clock::sharedInstance().unixSeconds();
}

}  // namespace

QNEvilItem* QNEvilItem::readCCBNode() {
    return qan::readCCBNode<QNEvilItem>("ccbi/evil_liebiao_item.ccbi");
}

void QNEvilItem::bindLayout(LayoutBinder& layout) {
    layout.require("m_escape", m_escape);
    layout.require("m_bossIcon", m_bossIcon);
    layout.require("m_time", m_time);
    layout.require("m_level", m_level);
    layout.require("m_hp", m_hp);
    layout.require("m_finder", m_finder);
    layout.require("m_name", m_name);
    layout.require("m_battleicon", m_battleIcon);
}

void QNEvilItem::onEnter() {
    Node::onEnter();
    schedule(kCountdown, 0, [this](float) { tick(); });
}

void QNEvilItem::setName(const std::string& name) {
    m_name->setText(name);
}

void QNEvilItem::setLevel(int level) {
    m_level->setText(text("Common.Level") + std::to_string(level));
}

void QNEvilItem::setHP(int hp) {
    m_hp->setText(std::to_string(hp));
}

void QNEvilItem::setFinder(const std::string& finder) {
    m_finder->setText(finder);
}

void QNEvilItem::setBoss(int iconId, int quality) {
    // The icon node is made once and then changed, so filling the row again does not stack a
    // second icon on the first.
    if (!m_boss) {
        m_boss = m_bossIcon->addChild(create<QNPetNode>());
    }
    m_boss->setPetIcon(iconId);
    m_boss->setQuality(quality, kIconInner);
}

void QNEvilItem::setEscapeTime(int64_t escapeTime) {
    m_escapeTime = escapeTime;
    // Starting afresh here lets a refilled row show a longer time than the one before. An escape
    // time of 1000 at second 940 starts at 60.
    m_lastRemaining = escapeTime - now();
    m_counting = true;
    updateCD(m_lastRemaining);
    // A row that showed a chest has another frame and scale, so both are put back.
    m_battleIcon->setFrame("evil_zhandou.png");
    m_battleIcon->setScale(1.0f);
}

void QNEvilItem::updateCD(int64_t remaining) {
    if (remaining > 0) return setTime(remaining);
    // At 0 the boss has already escaped, and the count stops for good unless a new escape time is
    // set.
    m_counting = false;
    setEscape();
}

void QNEvilItem::setTime(int64_t remaining) {
    m_time->setVisible(true);
    m_battleIcon->setVisible(true);
    m_escape->setVisible(false);
    m_time->setText(convertTimeStr(remaining) + text("Evil.Escape"));
}

void QNEvilItem::setEscape() {
    m_time->setVisible(false);
    m_battleIcon->setVisible(false);
    m_escape->setVisible(true);
}

void QNEvilItem::setDefeated() {
    m_time->setVisible(true);
    m_battleIcon->setVisible(true);
    m_escape->setVisible(false);
    // Without this the next tick could write a countdown over the prize text.
    m_counting = false;
    m_time->setText(text("Evil.GetPrizeTip"));
    m_battleIcon->setFrame("box_close4.png");
    m_battleIcon->setScale(kChestScale);
}

/// The time shown only ever goes down, also when the device's clock is put back.
void QNEvilItem::tick() {
    if (!m_counting) return;
    const int64_t remaining = m_escapeTime - now();
    // After 60, another tick in the same second returns here and 59 is drawn; a clock put back to
    // give 160 changes nothing until the time falls below 59.
    if (remaining >= m_lastRemaining) return;
    m_lastRemaining = remaining;
    updateCD(remaining);
}

}  // namespace qan
