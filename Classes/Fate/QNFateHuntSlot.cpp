/*
 * Stacks the screen in order: the base layer with its coin bar, the table read from its layout,
 * then a close button that pops the layer.
 */
#include "Fate/QNFateHuntSlot.h"

#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr int kCloseTag = 515;
constexpr Vec2 kCloseFromTopRight{-45, -45};

}  // namespace

const QNScreenFrame QNFateHuntSlot::kFrame{
    .coins = kCoinPurse | kDiamondPurse | kFragmentPurse, .coinsFromTopLeft = {20, -62}, .sounds = true};

bool QNFateHuntSlot::init() {
    if (!QNPrizeSceneLayer::init()) return false;
    m_panel = addChild(readCCBNode<QNFateHuntCCB>("ccbi/fatehunt.ccbi"));
    // A screen without its table fails to open, so after a successful init table() has a panel to
    // dereference.
    if (!m_panel) return false;
    auto* close = addChild(create<Button>("ui_closebtn.png", "ui_closebtn_sel.png"), kTopZorder, kCloseTag);
    close->setName("closeFateHunt");
    close->setPosition(VQXGetScreenPoint(kCloseFromTopRight, kAlignTopRight));
    close->onTap([] { sceneManager().popLayer(); });
    return true;
}

}  // namespace qan
