#include "Guide/GuideTip.h"

#include <algorithm>
#include <optional>

#include "Guide/GuideArrow.h"
#include "ModelGuide.pb.h"
#include "Settings/QNSettingManager.h"
#include "UI/Pausing.h"
#include "UI/QNNetworkLoading.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNRootDialog.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXDialog.h"
#include "Widgets/VQXGuideMask.h"
#include "scene/Viewport.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

using namespace model;

constexpr float kEdgeTolerance = 5;
constexpr float kScrollMargin = 100;
constexpr int kArrowZ = 3;
/// More than a node moves that only hops or bobs.
constexpr float kDriftTolerance = 20;

Node* searchNode(Node& root, int tag) {
    if (root.tag() == tag) return &root;
    for (Node* child : root.children()) {
        if (Node* found = searchNode(*child, tag)) return found;
    }
    return nullptr;
}

/// A pop-up's node comes before one of the same tag under it, which could not be tapped.
Node* searchScreen(QNSceneLayer& screen, int tag) {
    Node* inPopup = screen.getTopPopLayer() ? searchNode(*screen.getTopPopLayer(), tag) : nullptr;
    return inPopup ? inPopup : searchNode(screen, tag);
}

bool holdsMessageBox(const Node& popLayer) {
    return std::ranges::any_of(popLayer.children(), [](Node* child) { return dynamic_cast<VQXDialog*>(child); });
}

Vec2 toVec2(const IntPair& pair) {
    return {static_cast<float>(pair.first()), static_cast<float>(pair.second())};
}

Rect fixedHole(const ModelGuideRefUI& target) {
    Vec2 origin = toVec2(target.position());
    const float spare = windowSize().width - kStandardWidth;
    if (target.anchor() == ANCHOR_RIGHT) origin.x += spare;
    if (target.anchor() == ANCHOR_CENTER) origin.x += spare / 2;
    const Vec2 extent = toVec2(target.size());
    return {origin, {extent.x, extent.y}};
}

std::optional<Rect> holeOf(const ModelGuideRefUI& target, QNSceneLayer& screen) {
    if (target.type() == GUIDE_RECTANGLE) return fixedHole(target);
    const Node* node = searchScreen(screen, target.eventid());
    return node ? std::optional(node->worldBox()) : std::nullopt;
}

void scrollIntoView(QNSceneLayer& screen, Rect& hole) {
    const float overhang = hole.origin.x + hole.size.width - windowSize().width;
    if (overhang > kEdgeTolerance) {
        hole.origin.x += screen.scrollSideways(-overhang - kScrollMargin);
    } else if (hole.origin.x < -kEdgeTolerance) {
        hole.origin.x += screen.scrollSideways(kScrollMargin - hole.origin.x);
    }
}

Vec2 arrowPoint(const Rect& hole, QNGuideArrowDirection direction) {
    const auto [width, height] = hole.size;
    switch (direction) {
        case QNGuideArrowDirection::Up: return hole.origin + Vec2(width / 2, 0);
        case QNGuideArrowDirection::Down: return hole.origin + Vec2(width / 2, height);
        case QNGuideArrowDirection::Left: return hole.origin + Vec2(width, height / 2);
        case QNGuideArrowDirection::Right: return hole.origin + Vec2(0, height / 2);
        case QNGuideArrowDirection::None: break;
    }
    return hole.origin;
}

/// The mask and arrow of one step. It lies beside its screen, in that screen's scene.
class GuideTip : public VQXGuideMask {
public:
    GuideTip(const ModelGuideData& step, QNSceneLayer& screen, Rect hole) : m_step(step), m_screen(screen) {
        showBlack(QNSettingManager::sharedInstance().getGuideBlack());
        pointAt(hole);
        scheduleUpdate();
    }

    void update(float) override {
        // The overlay blocks every touch itself, and hides which pop-up is really on top.
        if (dynamic_cast<QNNetworkLoading*>(m_screen.getTopPopLayer())) return;
        if (!m_firstPopLayer) m_firstPopLayer = m_screen.getTopPopLayer();

        const bool covered = isCovered();
        setVisible(!covered);
        covered ? pauseTouchEvent(this) : resumeTouchEvent(this);
        if (!covered && m_step.refui().type() != GUIDE_RECTANGLE) followNode();
    }

private:
    int awaitedTag() const { return m_step.refui().eventid(); }

    void pointAt(Rect hole) {
        scrollIntoView(m_screen, hole);
        onSetSpriteAndPosition(hole.origin, hole.size);
        const auto direction = static_cast<QNGuideArrowDirection>(m_step.arrowdirection());
        removeChild(m_arrow);
        m_arrow = addChild(createGuideArrow(arrowPoint(hole, direction), direction, m_step.refuitip()), kArrowZ);
    }

    /// With a mask over it, a pop-up that the step is not about could never be closed. A talk closes on any touch.
    bool isCovered() const {
        Node* top = m_screen.getTopPopLayer();
        if (!top || dynamic_cast<QNRootDialog*>(top) || searchNode(*top, awaitedTag())) return false;
        return searchNode(m_screen, awaitedTag()) || holdsMessageBox(*top) || top != m_firstPopLayer->get();
    }

    /// A drag that begins in the hole scrolls the node away, and a pop-up may have been growing as the step began.
    void followNode() {
        const Node* node = searchScreen(m_screen, awaitedTag());
        if (!node) return;
        Rect box = node->worldBox();
        const bool atRest = std::exchange(m_lastBox, box) == box;
        if (!atRest || (box.origin - hole().origin).length() <= kDriftTolerance) return;
        if (isClippedAt(*node, box.center())) return;
        scrollIntoView(m_screen, box);
        // Out of the player's reach, the old hole is the only way to drag the node back.
        if (Rect({}, windowSize()).contains(box.center())) pointAt(box);
    }

    const ModelGuideData m_step;
    QNSceneLayer& m_screen;
    RefPtr<Node> m_arrow;
    /// What was on top as the step began: a hole with no node of its own is meant for that.
    std::optional<WeakPtr<Node>> m_firstPopLayer;
    Rect m_lastBox;
};

}  // namespace

Node* showGuideMask(const ModelGuideData& step) {
    QNSceneLayer* screen = runningScreen();
    const std::optional<Rect> hole = screen ? holeOf(step.refui(), *screen) : std::nullopt;
    return hole ? screen->parent()->addChild(create<GuideTip>(step, *screen, *hole), kTopZorder) : nullptr;
}

}  // namespace qan
