/*
 * Builds a bar with a clipped strip and runs lines of text through it. Each line is a node with
 * its own action, which brings it in from the right, rests, moves it out to the left, reports the
 * end and removes it.
 */
#include "UI/QNRollMessage.h"

#include "actions/Actions.h"
#include "layout/LayoutReader.h"
#include "render/Renderer.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kBarHeight = 75;
constexpr float kStripMargin = 90;
constexpr float kIconGap = 5;
constexpr float kSecondsPerPoint = 0.015f;
constexpr int kLineTag = 10;

}  // namespace

// The strip must have its size by now, as the line's start and height come from it. Lines do not
// queue here: a call made before the previous line's onFinished starts a second line alongside it.
void QNRollMessageCT::addMessage(const std::string& text, std::function<void()> onFinished) {
    auto* line = addChild(create<Node>(), 1, kLineTag);
    const Node* icon = line->addChild(readLayout("ccbi/message_icon.ccbi"));
    const float iconWidth = icon ? icon->size().width : 0;
    auto* label = line->addChild(create<TextLabel>(text, 24));
    label->setAnchor({0, 0.5f});
    label->setPosition({iconWidth + kIconGap, size().height / 2});

    const float textWidth = label->size().width;
    line->setPosition({size().width, 0});
    // Longer text gets more time to leave: 400 points take 6 seconds. onFinished runs just before
    // the line is removed, so the line is still a child then.
    line->runAction(act::sequence(act::easeIn(act::moveTo(0.5f, {0, 0}), 2), act::delay(2),
                                  act::moveTo(textWidth * kSecondsPerPoint, {-textWidth - iconWidth, 0}),
                                  act::call(std::move(onFinished)), act::removeSelf()));
}

void QNRollMessageCT::visit(Renderer& renderer, const Transform& parentToWorld) {
    // The box is in the parent's coordinates, hence the parent's transform. The clip must outlive
    // the drawing of the children below.
    const ClipScope clip(renderer, parentToWorld.bounds(boundingBox()));
    Node::visit(renderer, parentToWorld);
}

bool QNRollMessage::init() {
    auto* background = addChild(create<Sprite>("images/result/message_bg.png"));
    if (!background) return false;
    background->setAnchor({0, 0.5f});
    background->setPosition({0, kBarHeight / 2});
    // The strip's width is derived from this size, so it must be set first: a bar 960 wide leaves
    // a strip of 780.
    setSize({background->size().width, kBarHeight});

    m_strip = addChild(create<QNRollMessageCT>());
    m_strip->setPosition({kStripMargin, 0});
    m_strip->setSize({size().width - 2 * kStripMargin, kBarHeight});
    return true;
}

}  // namespace qan
