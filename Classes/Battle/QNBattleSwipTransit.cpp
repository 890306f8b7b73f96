/*
 * Joins a left edge, a black layer and a mirrored right edge into one band, and slides it
 * leftwards in two equal halves. The content changes between the halves, when the black layer lies
 * exactly over the window.
 */
#include "Battle/QNBattleSwipTransit.h"

#include "UI/Qan/Panels.h"
#include "actions/Actions.h"
#include "scene/ColorLayer.h"

namespace qan {
namespace {

/// Adds a ragged edge as tall as the window, and returns its width.
float addEdge(Node& band, float x, bool trailing) {
    Sprite* edge = addPicture(band, "effect/battle_wipe.png", {x, 0});
    // Without the picture the band has straight sides, and the sums below still hold with a width
    // of 0.
    if (!edge) return 0;
    edge->setFlipX(trailing);
    edge->setScale(windowSize().height / edge->size().height);
    return edge->scaledSize().width;
}

}  // namespace

void QNBattleSwipTransit::onEnter() {
    VQXTransit::onEnter();
    const float windowWidth = windowSize().width;
    auto* band = addChild(create<Node>());
    const float edgeWidth = addEdge(*band, 0, false);
    band->addChild(create<ColorLayer>(kBlack))->setX(edgeWidth);
    addEdge(*band, edgeWidth + windowWidth, true);
    band->setX(windowWidth);

    // With a window of 1000 and edges of 100, the band goes from 1000 to -100, where the black
    // spans 0 to 1000, and then to -1200, where the trailing edge has just left.
    const Vec2 sweep{-(edgeWidth + windowWidth), 0};
    const auto change = [this] {
        createNextNode();
        showNextNode();
    };
    band->runAction(act::sequence(act::moveBy(duration() / 2, sweep), act::call(change),
                                  act::moveBy(duration() / 2, sweep), act::call([this] { finish(); })));
}

}  // namespace qan
