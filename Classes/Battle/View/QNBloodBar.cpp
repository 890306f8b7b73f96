/*
 * Draws a hit-point bar as an optional background picture with a progress bar above it. A new
 * percent either shows at once or is slid to over half a second.
 */
#include "Battle/View/QNBloodBar.h"

#include "actions/SpriteActions.h"
#include "scene/ProgressBar.h"

namespace qan {
namespace {

constexpr float kDrainTime = 0.5f;

}  // namespace

QNBloodBar::QNBloodBar(const std::string& background, const std::string& bar) {
    setCascadeColor(true);
    setCascadeOpacity(true);
    if (!background.empty()) addChild(create<Sprite>(background));
    m_progress = addChild(create<ProgressBar>());
    m_progress->setFrame(bar);
    setPercent(m_percent, false);
}

void QNBloodBar::setBarPosition(Vec2 position) {
    m_progress->setPosition(position);
}

void QNBloodBar::setPercent(int percent, bool animate) {
    // m_percent takes the target at once, so 80 to 50 and then quickly to 30 slides the second
    // time from 50.
    const auto from = static_cast<float>(std::exchange(m_percent, percent));
    const auto to = static_cast<float>(percent);
    // An earlier animation would otherwise have the last word.
    m_progress->stopAllActions();
    m_progress->setPercent(animate ? from : to);
    if (animate) m_progress->runAction(act::progress(kDrainTime, from, to));
}

}  // namespace qan
