#pragma once

#include <functional>

#include "scene/Layer.h"

namespace qan {

class VQXEventLayer;
class VQXGuideMaskLayer;

/// Covers the window for a step of the tutorial, and lets touches through only at one hole, to the widget under it.
class VQXGuideMask : public Layer {
public:
    VQXGuideMask();

    /// Whether all but the hole is darkened. Call it before setting the hole.
    void showBlack(bool show);
    /// Sets the hole, in window points. Without one, every touch is swallowed.
    void onSetSpriteAndPosition(Vec2 origin, Size size);
    Rect hole() const;

    /// What a tap in the hole calls, before the widget under it hears of the release.
    void onTap(std::function<void()> event) { m_event = std::move(event); }
    /// The same as `onTap`, under the name that the mask has always had.
    void setTouchEvent(std::function<void()> event) { onTap(std::move(event)); }
    void postEvent();

private:
    void clickSuccess();

    RefPtr<VQXEventLayer> m_eventLayer;
    RefPtr<VQXGuideMaskLayer> m_maskLayer;
    std::function<void()> m_event;
};

}  // namespace qan
