#include "Baby/QNPetUpgrade.h"

#include "Baby/QNUpgradeCCB.h"
#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"

namespace qan {

const QNScreenFrame QNPetUpgrade::kFrame{
    .title = "Main.PetUpgrade", .coins = kCoinPurse | kDiamondPurse, .coinsFromTopLeft = {220, -55}, .sounds = true};

bool QNPetUpgrade::init() {
    if (!QNSceneLayer::init()) return false;
    m_panel = readCCBNode<QNUpgradeCCB>("ccbi/pet_upgrade.ccbi");
    if (!m_panel) return false;
    m_panel->setPosition({getHorizonSpace(), 0});
    addChild(m_panel);
    return true;
}

const QNScreenFrame& QNPetUpgrade::frame() const {
    return kFrame;
}

void QNPetUpgrade::popInRootLayerNotify() {
    sceneManager().popLayer();
}

}  // namespace qan
