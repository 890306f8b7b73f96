#include "Widgets/VQXGuideMaskLayer.h"

#include "UI/UIConstants.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"

namespace qan {
namespace {

constexpr Color kShade = kBlack.withAlpha(153);
/// How far the picture of the hole's rim reaches beyond the hole.
constexpr float kRimReach = 12;

}  // namespace

VQXGuideMaskLayer::VQXGuideMaskLayer() : m_shade(addChild(create<Node>())) {
    // Ahead of the top priority, whose widgets register anew, and so come first, whenever a pop layer closes.
    enableTouches(kTopTouchPriority - 1);
}

void VQXGuideMaskLayer::onSetSpriteAndPosition(Vec2 origin, Size size) {
    if (const Rect hole(origin, size); !hole.isEmpty()) m_hole = hole;
    if (m_showBlack && !m_darkArea) m_darkArea = Rect({}, windowSize());
    rebuildShade();
}

void VQXGuideMaskLayer::setMaskRect(const Rect& area) {
    if (!m_darkArea) m_darkArea = area;
    rebuildShade();
}

void VQXGuideMaskLayer::rebuildShade() {
    m_shade->removeAllChildren();
    if (!m_darkArea) return;
    const Rect& all = *m_darkArea;
    // Without a hole, nothing is let through, and so nothing is left clear.
    if (m_hole.isEmpty()) {
        m_shade->addChild(create<ColorLayer>(kShade, all.size))->setPosition(all.origin);
        return;
    }
    const Rect bands[] = {
        {all.minX(), all.minY(), all.size.width, m_hole.minY() - all.minY()},
        {all.minX(), m_hole.maxY(), all.size.width, all.maxY() - m_hole.maxY()},
        {all.minX(), m_hole.minY(), m_hole.minX() - all.minX(), m_hole.size.height},
        {m_hole.maxX(), m_hole.minY(), all.maxX() - m_hole.maxX(), m_hole.size.height},
    };
    for (const Rect& band : bands) {
        const Rect part = band.intersection(all);
        if (!band.isEmpty() && !part.isEmpty()) {
            m_shade->addChild(create<ColorLayer>(kShade, part.size))->setPosition(part.origin);
        }
    }
    const Size rimSize(m_hole.size.width + 2 * kRimReach, m_hole.size.height + 2 * kRimReach);
    if (auto* rim = m_shade->addChild(create<NineSlice>("ui_guide_rim.png", rimSize))) {
        rim->setPosition(m_hole.center());
    }
}

bool VQXGuideMaskLayer::onTouchBegan(const Touch& touch) {
    m_rightClick = !m_hole.isEmpty() && m_hole.contains(touch.location);
    return !m_rightClick;
}

}  // namespace qan
