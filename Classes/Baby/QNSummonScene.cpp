/*
 * Puts the painted backdrop behind the altar panel when the screen is built, and on each entry
 * blanks the navigation title and starts the summoning music.
 */
#include "Baby/QNSummonScene.h"

#include "Sound/QNSoundManager.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "scene/Sprite.h"

namespace qan {

const QNScreenFrame QNSummonScene::kFrame{.coins = kDiamondPurse, .coinsFromTopLeft = {130, -62}, .sounds = true};

bool QNSummonScene::init() {
    if (!QNPanelLayer::init()) return false;
    // The order of -1 draws the picture behind children added at the default order of 0.
    auto* backdrop = addChild(create<Sprite>("images/summon/summon_beijing.jpg"), -1);
    backdrop->setPosition(VQXGetScreenPoint({0, 0}, kAlignCenter));
    return true;
}

void QNSummonScene::onEnter() {
    QNPanelLayer::onEnter();
    // The altar's painted sky runs up to the top of the window.
    if (QNNavigationController* navigation = navigationController()) navigation->setTitle("");
    QNSoundManager::sharedInstance().playBackgroundMusic("sound/summon_theme.mp3");
}

}  // namespace qan
