/*
 * Gives the paged screen its look, music and guide for super levels, leaving paging and titles to
 * the base class.
 */
#include "Level/QNSuperLevelScene.h"

#include "Guide/QNGuideManager.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr int kScrollTag = 42;

}  // namespace

bool QNSuperLevelScene::init() {
    if (!QNLevelPagerScene::init()) return false;
    auto* scroll = m_background->childByTag<Sprite>(kScrollTag);
    // The background layout comes from the base class, so the picture is exchanged afterwards, if
    // the layout has that sprite.
    if (scroll) scroll->setFrame("images/result/ui_superelderscroll.png");
    return true;
}

void QNSuperLevelScene::onEnter() {
    QNLevelPagerScene::onEnter();
    QNSoundManager::sharedInstance().playBackgroundMusic("sound/map_super_bgm.mp3");
    sceneManager().popMissionLayer(false);
    guideManager().screenEntered(QNGuideScreen::SuperLevels);
}

}  // namespace qan
