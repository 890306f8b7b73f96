/*
 * Shows one team's rage as a filling bar next to a skill icon that is grey until the bar is full.
 * Each change of rage, animated or not, ends in progressChangeFinish, which sets the icon and the
 * glow from where the bar then stands. The layout must be loaded before rage is set, as the
 * effects hang on its nodes.
 */
#include "Battle/View/QNRageBar.h"

#include "Battle/View/EffectLayouts.h"
#include "Data/QNDataManager.h"
#include "Resources/Icons.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNEffect.h"
#include "actions/Actions.h"
#include "actions/SpriteActions.h"
#include "layout/Timelines.h"
#include "render/FrameCache.h"
#include "scene/ProgressBar.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kFullRage = 100;
constexpr float kFillTime = 0.4f;
constexpr int kFirstIcon = 10;
constexpr float kIconWidth = 58;
constexpr int kGainLabelTag = 10;

}  // namespace

QNRageBar::QNRageBar() : m_progress(create<ProgressBar>()), m_skillIcon(create<Sprite>()) {}

QNRageBar::~QNRageBar() = default;

QNRageBar* QNRageBar::createFromCCB() {
    return readCCBNode<QNRageBar>("ccbi/battle_ragebar.ccbi");
}

void QNRageBar::bindLayout(LayoutBinder& layout) {
    layout.require("m_barnode", m_barnode);
    layout.require("m_skillnode", m_skillnode);
}

void QNRageBar::onLayoutLoaded() {
    m_progress->setFrame("ragebar_bar.png");
    m_progress->setAnchor({});
    setSkillicon(kFirstIcon);
    setRagePercent(0, -1, false);
    m_skillnode->addChild(m_skillIcon);
    m_barnode->addChild(m_progress);
    m_gain = addEffect(*m_barnode, "ccbi/battle_power_add.ccbi", {110, 10}, 0);
    if (m_gain) m_gain->setVisible(false);
}

void QNRageBar::setSkillicon(int skill) {
    SpriteFrame* icon = FrameCache::sharedInstance().find(getSkillIcon(skill));
    if (!icon) return;
    m_skillIcon->setFrame(icon);
    // Icons of any size come out 58 wide: one of 116 is scaled by 0.5.
    m_skillIcon->setScale(kIconWidth / icon->size().width);
}

void QNRageBar::setRagePercent(int rage, int nature, bool animated) {
    const float percent = std::clamp(static_cast<float>(rage), 0.0f, kFullRage);
    // Stopping a running fill also drops its closing call, so only the latest change decides
    // whether the bar counts as full.
    m_progress->stopAllActions();
    if (!animated) {
        m_progress->setPercent(percent);
        return progressChangeFinish();
    }
    // The comparison is with where the bar stands now, perhaps midway through a fill, and a drop
    // is silent.
    if (percent > m_progress->percent()) QNSoundManager::sharedInstance().playEffect("sound/rage_add.mp3");
    m_progress->runAction(act::sequence(act::progress(kFillTime, m_progress->percent(), percent),
                                        act::call([this] { progressChangeFinish(); })));
    if (rage > 0) showGain(nature);
}

void QNRageBar::showGain(int nature) {
    if (!m_gain) return;
    m_gain->setVisible(true);
    // A negative nature means that none earned the rage, so the label gets no new text.
    const auto record = nature >= 0 ? staticData().selectPetNature(nature) : std::nullopt;
    auto* label = m_gain->childByTag<TextLabel>(kGainLabelTag);
    if (!record || !label) return;
    label->setText(record->name + "+" + std::to_string(record->rage));
    runTimeline(m_gain, "default");
}

void QNRageBar::progressChangeFinish() {
    if (m_progress->percent() < kFullRage) {
        QNEffect::setSpriteGrayMode(m_skillIcon);
        // Clearing the member lets the next full bar make a new effect.
        removeChild(std::exchange(m_fullEffect, nullptr));
        return;
    }
    QNEffect::setSpriteToNormal(m_skillIcon);
    // The check keeps a bar that is set to full twice from stacking two effects.
    if (!m_fullEffect) m_fullEffect = addEffect(*this, "ccbi/battle_ragefull.ccbi", {m_left ? 100 : 30, 14}, 1);
    if (m_gain) m_gain->setVisible(false);
}

void QNRageBar::setRight() {
    m_left = false;
    runTimeline(this, "right");
    m_barnode->setScaleX(-1);
    // The gain label is a child of the mirrored bar node, so a second flip makes its text readable
    // again.
    if (m_gain) m_gain->setScaleX(-1);
}

}  // namespace qan
