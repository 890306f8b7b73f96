#pragma once

#include <optional>

#include "scene/Layer.h"

namespace qan {

/// The sheet of a guide mask: it swallows every touch outside its hole, and may darken all but the hole.
class VQXGuideMaskLayer : public Layer {
public:
    VQXGuideMaskLayer();

    /// Whether the latest touch began inside the hole.
    bool getRightClick() const { return m_rightClick; }
    bool getShowBlack() const { return m_showBlack; }
    /// Counts only when it is set before the hole.
    void setShowBlack(bool show) { m_showBlack = show; }

    /// Sets the hole, in window points. An empty one is ignored.
    void onSetSpriteAndPosition(Vec2 origin, Size size);
    /// Darkens only that area, unless one is dark already.
    void setMaskRect(const Rect& area);
    const Rect& hole() const { return m_hole; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void rebuildShade();

    Rect m_hole;
    std::optional<Rect> m_darkArea;
    RefPtr<Node> m_shade;
    bool m_rightClick = false;
    bool m_showBlack = false;
};

}  // namespace qan
