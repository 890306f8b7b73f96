#include "UI/Qan/TalentTip.h"

#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNArrowDetail.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kTipWidth = 200;
constexpr float kTipFontSize = 20;

}  // namespace

void showTalentTip(Vec2 point, const std::string& description, QNTipSide side) {
    QNSceneLayer* screen = runningScreen();
    if (description.empty() || !screen) return;
    auto* words = create<TextLabel>(description, kTipFontSize);
    words->setBox({kTipWidth, 0});
    words->setAlignment(TextAlign::Left);
    words->setAnchor({0, 0});
    auto* tip = create<QNArrowDetail>(words);
    const bool left = side == QNTipSide::Left;
    tip->setArrowPos(left ? QNArrowDetailArrowPos::RightTop : QNArrowDetailArrowPos::LeftBottom);
    tip->setPosition({left ? point.x - tip->size().width : point.x, point.y});
    screen->showNormalLayer(tip);
}

void hideTalentTip() {
    if (QNSceneLayer* screen = runningScreen()) screen->removeNormalLayer();
}

}  // namespace qan
