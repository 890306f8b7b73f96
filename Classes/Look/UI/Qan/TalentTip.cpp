/*
 * Shows wrapped words in an arrow tooltip on the running screen. showTalentTip has makeWordsTip
 * build the tip, places it and hands it to the screen as its normal layer, which hideTalentTip
 * removes.
 */
#include "UI/Qan/TalentTip.h"

#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kTipWidth = 200;
constexpr float kTipFontSize = 20;

}  // namespace

void showTalentTip(Vec2 point, const std::string& description, QNTipSide side) {
    QNSceneLayer* screen = runningScreen();
    if (description.empty() || !screen) return;
    const bool left = side == QNTipSide::Left;
    auto* tip = makeWordsTip(description, kTipFontSize, kTipWidth,
                             left ? QNArrowDetailArrowPos::RightTop : QNArrowDetailArrowPos::LeftBottom);
    // On the left the tip moves back by its own width: for a point at x = 500 and a tip 220 wide,
    // x is 280.
    tip->setPosition({left ? point.x - tip->size().width : point.x, point.y});
    screen->showNormalLayer(tip);
}

QNArrowDetail* makeWordsTip(const std::string& words, float fontSize, float width, QNArrowDetailArrowPos arrow) {
    auto* label = create<TextLabel>(words, fontSize);
    label->setBox({width, 0});
    label->setAlignment(TextAlign::Left);
    label->setAnchor({0, 0});
    auto* tip = create<QNArrowDetail>(label);
    tip->setArrowPos(arrow);
    return tip;
}

void hideTalentTip() {
    // Acts on the screen running now, which need not be the one that showed the tip.
    if (QNSceneLayer* screen = runningScreen()) screen->removeNormalLayer();
}

}  // namespace qan
