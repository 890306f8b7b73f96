#include "Baby/QNPetEvolve.h"

#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"

namespace qan {

const QNScreenFrame QNPetEvolve::kFrame{
    .title = "Main.PetEvolve", .coins = kCoinPurse | kDiamondPurse, .coinsFromTopLeft = {220, -55}, .sounds = true};

bool QNPetEvolve::init() {
    if (!QNPanelLayer::init()) return false;
    panel().setPosition({getHorizonSpace(), 0});
    return true;
}

const QNScreenFrame& QNPetEvolve::frame() const {
    return kFrame;
}

void QNPetEvolve::popInRootLayerNotify() {
    sceneManager().popLayer();
}

}  // namespace qan
