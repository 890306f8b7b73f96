/*
 * Builds the tutorial's arrow as a node whose origin is the spot pointed at, with the arrow and
 * bubble placed relative to it. Moving that one node therefore bobs both together.
 */
#include "Guide/GuideArrow.h"

#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kHintFontSize = 26;
constexpr float kBubbleOverlap = 8;
constexpr float kBobDistance = 30;
constexpr float kBobTime = 0.3f;
constexpr float kRestTime = 0.5f;

struct Pose {
    float rotation;  ///< The picture points left.
    Vec2 toTail;
};

// In the order of the directions.
constexpr Pose kPoses[] = {{90, {0, -1}}, {-90, {0, 1}}, {0, {1, 0}}, {180, {-1, 0}}};

Node* createBubble(const std::string& hint) {
    auto* bubble = create<NineSlice>("ui_guide_arrow1.png");
    if (!bubble) return nullptr;
    auto* label = bubble->addChild(create<TextLabel>(hint, kHintFontSize));
    label->setColor(kBlack);
    // The picture's own width serves as the margin: 40 wide with a label of 120 gives 160. The
    // label is centred only after this, as the centre moves.
    bubble->setSize({bubble->size().width + label->size().width, bubble->size().height});
    label->setPosition(bubble->size().center());
    return bubble;
}

}  // namespace

Node* createGuideArrow(Vec2 point, QNGuideArrowDirection direction, const std::string& hint) {
    auto* node = create<Node>();
    // None has no entry in kPoses, so it must leave before the lookup.
    if (direction == QNGuideArrowDirection::None) return node;
    auto* arrow = node->addChild(create<Sprite>("ui_guide_arrow2.png"), 1);
    if (!arrow) return node;

    const Pose& pose = kPoses[static_cast<int>(direction)];
    arrow->setAnchor({0, 0.5f});
    arrow->setRotation(pose.rotation);
    if (Node* bubble = hint.empty() ? nullptr : node->addChild(createBubble(hint))) {
        const float depth = pose.toTail.x == 0 ? bubble->size().height : bubble->size().width;
        // Centres the bubble beyond the arrow. For Up, a bubble 60 high and an arrow 50 long give
        // 30 + 50 - 8 = 72, hence {0, -72}.
        bubble->setPosition(pose.toTail * (depth / 2 + arrow->size().width - kBubbleOverlap));
    }

    node->setPosition(point);
    // The two moves cancel out, so the arrow does not drift however often the 1.1-second round
    // repeats.
    node->runAction(
        act::forever(act::sequence(act::moveBy(kBobTime, pose.toTail * -kBobDistance),
                                   act::moveBy(kBobTime, pose.toTail * kBobDistance), act::delay(kRestTime))));
    return node;
}

Node* showGuideArrow(Node& parent, Vec2 point, QNGuideArrowDirection direction, const std::string& hint) {
    return parent.addChild(createGuideArrow(point, direction, hint), kTopZorder);
}

}  // namespace qan
