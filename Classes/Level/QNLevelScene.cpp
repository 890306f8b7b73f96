/*
 * Adds star chests, music, guides and live updates to the paged screen for normal levels. The base
 * class drives the paging and calls updateContent() for the level in view, which passes its id on
 * to the chests. When a push opens levels, the screen grows in place, without being entered again.
 */
#include "Level/QNLevelScene.h"

#include "Guide/QNGuideManager.h"
#include "Level/QNLevelLayer.h"
#include "Level/QNLevelStarsPrize.h"
#include "Net/NetEvents.h"
#include "PBLevel.pb.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"

namespace qan {
namespace {

constexpr int kChestsZ = 1;

void showNewFuncsFinish() {
    if (!guideManager().checkAndShowMissionFinishGuide()) sceneManager().popMissionLayer(false);
}

}  // namespace

QNLevelScene::QNLevelScene(bool enterFromMap) : QNLevelPagerScene(QNLevelKind::Normal), m_enterFromMap(enterFromMap) {}

QNLevelScene::~QNLevelScene() = default;

bool QNLevelScene::init() {
    if (!QNLevelPagerScene::init()) return false;
    m_starsPrize = addChild(readCCBNode<QNLevelStarsPrize>("ccbi/level_prizeSummary.ccbi"), kChestsZ);
    if (m_starsPrize) m_starsPrize->setX(windowSize().width - m_starsPrize->size().width);
    return true;
}

void QNLevelScene::onEnter() {
    QNLevelPagerScene::onEnter();
    observeWhileOnStage(kLevelOpenPushEvent, [this] { levelOpenNotify(); });
    QNSoundManager::sharedInstance().playBackgroundMusic("sound/level.mp3");
    if (m_enterFromMap) sceneManager().showOpenFunctions(showNewFuncsFinish);
    guideManager().screenEntered(QNGuideScreen::Levels);
}

void QNLevelScene::updateContent(const protocol::LevelData& level) {
    QNLevelPagerScene::updateContent(level);
    // Still null while the base init() runs, and afterwards if the layout could not be read.
    if (m_starsPrize) m_starsPrize->setLevel(level.id());
}

// The list already holds the news, so the push itself is not read: it may be empty, or tell of the other campaign.
void QNLevelScene::levelOpenNotify() {
    addMissingPages();
    // Pages made earlier still show the locks and the marker of the former list, so adding the new
    // pages is not enough.
    m_pager->reloadPages();
}

void QNLevelScene::setPointingInst(int levelIndex, int instIndex, const std::string& hint) {
    // Turns first, so that the arrow is put on the page coming into view.
    m_pager->setCurrentView(levelIndex, true);
    if (auto* page = m_pager->getTabView<QNLevelLayer>(levelIndex)) page->pointAt(instIndex, hint);
}

}  // namespace qan
