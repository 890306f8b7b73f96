/*
 * Shows experience on a strip as wide as the window, and animates it whenever the hero's slice
 * changes. init sets the percentage and the last level seen without animation; updatePercent then
 * compares levels to choose between one short fill and a chain of sweeps.
 */
#include "UI/Hud/QNHeroExpBar.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/QNSlices.h"
#include "PBPlayer.pb.h"
#include "actions/Actions.h"
#include "actions/SpriteActions.h"
#include "scene/ProgressBar.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr float kSweepTime = 0.1f;
constexpr float kFillTime = 0.2f;
constexpr float kFull = 100;
constexpr float kCaptionMargin = 4;
constexpr float kRimHeight = 2;

float experiencePercent() {
    const auto& player = playerData().snapshot();
    // 30 of 120 points gives 25. The float kFull comes first, so the fraction is kept; a
    // requirement of 0 gives an empty bar instead of a division by zero.
    return player.lvlupexp() > 0 ? kFull * player.curexp() / player.lvlupexp() : 0;
}

}  // namespace

bool QNHeroExpBar::init() {
    auto* background = addChild(create<Sprite>("role_expbar_bg.png"));
    m_bar = addChild(create<ProgressBar>("role_expbar.png"));
    auto* caption = addChild(create<Sprite>("role_exp.png"));
    if (!background || !m_bar || !caption) return false;

    setSize({windowSize().width, background->size().height});
    background->setAnchor({});
    background->setSize(size());
    caption->setAnchor({0, 1});
    caption->setPosition({kCaptionMargin, size().height});

    // The bar starts after the caption, so that the first few points show.
    const float start = caption->size().width + 2 * kCaptionMargin;
    m_bar->setAnchor({0, 0.5f});
    m_bar->setPosition({start, size().height / 2 - kRimHeight / 2});
    m_bar->setSize({size().width - start, m_bar->size().height});
    m_bar->setPercent(experiencePercent());
    m_lastLevel = playerData().snapshot().level();
    return true;
}

void QNHeroExpBar::onEnter() {
    Node::onEnter();
    observeWhileOnStage(sliceEvent(QNSlice::Hero), [this] { updatePercent(); });
    updatePercent();
}

void QNHeroExpBar::updatePercent() {
    const int level = playerData().snapshot().level();
    // Reads and replaces the last level in one step, so each gain is swept only once, however many
    // updates follow it.
    const int gained = level - std::exchange(m_lastLevel, level);
    if (gained <= 0) {
        // A gain of levels comes in several pushes, of which the later ones must not cut the sweeps short.
        if (m_bar->actionCount() > 0) return scheduleOnce("catch up", kSweepTime, [this] { updatePercent(); });
        return m_bar->runAction(act::progress(kFillTime, m_bar->percent(), experiencePercent()));
    }

    // Going from level 5 at 40 percent to level 8 at 25 gains 3: the bar runs from 40 to 100,
    // twice from 0 to 100, then from 0 to 25, in 0.4 seconds.
    std::vector<ActionPtr> fills{act::progress(kSweepTime, m_bar->percent(), kFull)};
    if (gained > 1) fills.push_back(act::repeat(act::progress(kSweepTime, 0, kFull), gained - 1));
    fills.push_back(act::progress(kSweepTime, 0, experiencePercent()));
    m_bar->stopAllActions();
    m_bar->runAction(act::sequence(std::move(fills)));
}

}  // namespace qan
