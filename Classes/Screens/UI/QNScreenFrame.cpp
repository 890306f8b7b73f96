/*
 * Holds the function that makes coin bars, so that screens get a bar without knowing its widget,
 * and lays a title on a mirrored ribbon across the top of a screen.
 */
#include "UI/QNScreenFrame.h"

#include "core/Singleton.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr char kRibbon[] = "ui_ribbion.png";
constexpr float kTitleBelowTop = 67;
constexpr float kRibbonBelowTitle = 10;
constexpr float kTitleFontSize = 32;
constexpr TextOutline kTitleOutline{2, {61, 33, 20}};

struct CoinBars : Singleton<CoinBars> {
    QNCoinBarMaker make;
};

}  // namespace

void setCoinBarMaker(QNCoinBarMaker make) {
    CoinBars::sharedInstance().make = std::move(make);
}

Node* makeCoinBar(unsigned purses) {
    const QNCoinBarMaker& make = CoinBars::sharedInstance().make;
    return make ? make(purses) : nullptr;
}

// The ribbon is one picture and its mirror image, which meet under the middle of the title.
void addTitleRibbon(Node& screen, const std::string& title) {
    const Vec2 middle{screen.size().width / 2, screen.size().height - kTitleBelowTop};
    for (const bool isRight : {false, true}) {
        auto* ribbon = screen.addChild(create<Sprite>(kRibbon));
        // A half that cannot be made is left out, and the title is still laid.
        if (!ribbon) continue;
        // The left half hangs by its right edge and the flipped one by its left edge, both from
        // the middle: on a screen 640 wide they meet at x = 320.
        ribbon->setAnchor({isRight ? 0.0f : 1.0f, 0.5f});
        ribbon->setPosition(middle - Vec2{0, kRibbonBelowTitle});
        ribbon->setFlipX(isRight);
    }
    auto* label = screen.addChild(create<TextLabel>(title, kTitleFontSize));
    label->setOutline(kTitleOutline);
    label->setPosition(middle);
}

}  // namespace qan
