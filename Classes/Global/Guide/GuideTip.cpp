/*
 * Turns one guide step into a mask with a hole over the thing to tap and an arrow beside it. The
 * hole comes either from a rectangle in the step or from a tagged node on the running screen. If
 * it lies past a side of the window, the screen is scrolled first and the hole moved along, and
 * only then are mask and arrow placed from it.
 */
#include "Guide/GuideTip.h"

#include <optional>

#include "Guide/GuideArrow.h"
#include "ModelGuide.pb.h"
#include "Settings/QNSettingManager.h"
#include "UI/QNSceneManager.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXGuideMask.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

using namespace model;

constexpr float kEdgeTolerance = 5;
constexpr float kScrollMargin = 100;
constexpr int kArrowZ = 3;

// Searches depth first, a node before its children, so where a tag occurs twice the first one on
// that path wins.
Node* searchNode(Node& root, int tag) {
    if (root.tag() == tag) return &root;
    for (Node* child : root.children()) {
        if (Node* found = searchNode(*child, tag)) return found;
    }
    return nullptr;
}

Vec2 toVec2(const IntPair& pair) {
    return {static_cast<float>(pair.first()), static_cast<float>(pair.second())};
}

// Positions are given for a window of kStandardWidth. In one that is 100 wider, a right-anchored
// hole moves by 100 and a centred one by 50; other anchors stay put. The size is not scaled.
Rect fixedHole(const ModelGuideRefUI& target) {
    Vec2 origin = toVec2(target.position());
    const float spare = windowSize().width - kStandardWidth;
    if (target.anchor() == ANCHOR_RIGHT) origin.x += spare;
    if (target.anchor() == ANCHOR_CENTER) origin.x += spare / 2;
    const Vec2 extent = toVec2(target.size());
    return {origin, {extent.x, extent.y}};
}

std::optional<Rect> holeOf(const ModelGuideRefUI& target, Node& screen) {
    if (target.type() == GUIDE_RECTANGLE) return fixedHole(target);
    const Node* node = searchNode(screen, target.eventid());
    return node ? std::optional(node->worldBox()) : std::nullopt;
}

// Moves the hole by what scrollSideways returns, not by what was asked. With a window 960 wide, a
// hole from 900 to 1060 overhangs by 100 and asks for -200, which would leave a margin of 100. A
// hole at -40 asks for 140. Overhangs of up to 5 are left alone.
void scrollIntoView(QNSceneLayer& screen, Rect& hole) {
    const float overhang = hole.origin.x + hole.size.width - windowSize().width;
    if (overhang > kEdgeTolerance) {
        hole.origin.x += screen.scrollSideways(-overhang - kScrollMargin);
    } else if (hole.origin.x < -kEdgeTolerance) {
        hole.origin.x += screen.scrollSideways(kScrollMargin - hole.origin.x);
    }
}

// The arrow touches the middle of the edge it comes from: one that points left sits on the hole's
// right edge.
Vec2 arrowPoint(const Rect& hole, QNGuideArrowDirection direction) {
    const auto [width, height] = hole.size;
    switch (direction) {
        case QNGuideArrowDirection::Up: return hole.origin + Vec2(width / 2, 0);
        case QNGuideArrowDirection::Down: return hole.origin + Vec2(width / 2, height);
        case QNGuideArrowDirection::Left: return hole.origin + Vec2(width, height / 2);
        case QNGuideArrowDirection::Right: return hole.origin + Vec2(0, height / 2);
        case QNGuideArrowDirection::None: break;
    }
    // None, and a number that matches no direction, get the hole's origin.
    return hole.origin;
}

}  // namespace

Node* showGuideMask(const ModelGuideData& step) {
    QNSceneLayer* screen = runningScreen();
    std::optional<Rect> hole = screen ? holeOf(step.refui(), *screen) : std::nullopt;
    // No running screen, or no node with the tag: the caller gets null and nothing is shown.
    if (!hole) return nullptr;
    scrollIntoView(*screen, *hole);

    auto* mask = create<VQXGuideMask>();
    mask->showBlack(QNSettingManager::sharedInstance().getGuideBlack());
    mask->onSetSpriteAndPosition(hole->origin, hole->size);
    const auto direction = static_cast<QNGuideArrowDirection>(step.arrowdirection());
    mask->addChild(createGuideArrow(arrowPoint(*hole, direction), direction, step.refuitip()), kArrowZ);
    // Added beside the screen and not inside it, so searchNode, which starts at the screen, does
    // not walk through the mask.
    return screen->parent()->addChild(mask, kTopZorder);
}

}  // namespace qan
