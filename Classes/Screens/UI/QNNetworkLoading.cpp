/*
 * Delays the visible part of a wait overlay. setShowAni builds hidden content and starts the
 * per-frame update, which reveals the content once the delay has passed and then stops itself.
 * Called without animation, it builds and schedules nothing, so the content stays null and the
 * update never touches it.
 */
#include "UI/QNNetworkLoading.h"

#include "Data/QNDataManager.h"
#include "PBPlayer.pb.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "core/Random.h"
#include "layout/LayoutReader.h"
#include "scene/ColorLayer.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr int kTipTag = 10;
/// Before the login, any tip will do.
constexpr int kEveryTipLevel = 1000;

}  // namespace

QNNetworkLoading::QNNetworkLoading() : VQXSwallowTouchLayer(kTopTouchPriority) {}

void QNNetworkLoading::setShowAni(bool animate, float delay) {
    if (!animate) return;
    m_delay = delay;
    m_content = addChild(create<ColorLayer>(kBlack.withAlpha(160)));
    m_content->setVisible(false);
    scheduleUpdate();

    m_loadingNode = m_content->addChild(readLayout("ccbi/Loading.ccbi"));
    // The update is already scheduled here, so the dimmer still appears after the delay when the
    // layout cannot be read.
    if (!m_loadingNode) return;
    centerInWindow(*m_loadingNode);
    const auto tips =
        staticData().selectTips(playerData().hasSnapshot() ? playerData().snapshot().level() : kEveryTipLevel);
    if (!tips.empty()) setTip(tips[Random::sharedInstance().below(static_cast<int>(tips.size()))]);
}

void QNNetworkLoading::setTip(const std::string& tip) {
    if (auto* label = m_loadingNode ? m_loadingNode->childByTag<Label>(kTipTag) : nullptr) label->setText(tip);
}

void QNNetworkLoading::update(float elapsed) {
    // The time is compared before this frame is added. With a delay of 1 and frames of 0.4, the
    // sum is 1.2 after the third call, and the fourth shows the content.
    if (m_elapsed > m_delay) {
        m_content->setVisible(true);
        unscheduleUpdate();
    }
    m_elapsed += elapsed;
}

}  // namespace qan
