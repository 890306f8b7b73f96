/*
 * Builds the panel of a passed instance, fills it before it is shown and starts the fanfare, which
 * is skipped with the rest if the layout is missing. showPassBoard puts it over the running
 * screen, and does nothing without one.
 */
#include "Map/QNMapResult.h"

#include "Map/MapScreens.h"
#include "Map/QNMapResultCCB.h"
#include "Map/VQXTMXTiledMap.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "actions/Actions.h"
#include "scene/ColorLayer.h"

namespace qan {

bool QNMapResult::init() {
    addChild(create<ColorLayer>(kBlack.withAlpha(160)));
    auto* panel = addChild(readCCBNode<QNMapResultCCB>("ccbi/inst_result.ccbi"));
    if (!panel) return false;
    panel->setResult(m_result, m_kind);
    centerInWindow(*panel);
    panel->setScale(0.2f);
    // Overshoots to 1.1 and settles at 1, in 0.3 seconds altogether.
    panel->runAction(act::sequence(act::easeIn(act::scaleTo(0.2f, 1.1f), 2), act::scaleTo(0.1f, 1)));
    QNSoundManager::sharedInstance().playBackgroundMusic("sound/level_passed.mp3", false);
    return true;
}

void showPassBoard(const protocol::InstPassed& pass, QNLevelKind kind) {
    if (QNSceneLayer* screen = runningScreen())
        screen->showPopLayer(create<QNMapResult>(QNInstPassData::create(pass), kind), false);
}

Node* makeTileMap(const std::string& file, bool hidden) {
    return create<VQXTMXTiledMap>(file, hidden);
}

}  // namespace qan
