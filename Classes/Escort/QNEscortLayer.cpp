#include "Escort/QNEscortLayer.h"

#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"

namespace qan {

namespace {

/// The map's backdrop, which it shows as it enters the stage.
constexpr const char* kPictures[] = {"images/Escort/Escort_scene_bg.jpg"};

}  // namespace

const QNScreenFrame QNEscortLayer::kFrame{
    .coins = kCoinPurse | kDiamondPurse, .coinsFromTopLeft = {110, -60}, .pictures = kPictures};

bool QNEscortLayer::init() {
    if (!QNSceneLayer::init()) return false;
    m_map = addChild(readCCBNode<QNEscortSceneCCB>("ccbi/escortScene.ccbi"));
    if (!m_map) return true;  // The screen stays empty, and can still be left.
    m_map->setHost(this);
    m_map->setPosition({(size().width - m_map->size().width) / 2, (size().height - m_map->size().height) / 2});
    return true;
}

void QNEscortLayer::onGoBackNotify() {
    sceneManager().popLayer();
}

}  // namespace qan
