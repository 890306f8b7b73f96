#pragma once

#include <functional>

#include "Widgets/ClickHook.h"
#include "layout/LayoutBinder.h"
#include "scene/Layer.h"

namespace qan {

/// An invisible tap area, window-sized at first. It takes no touch while it or any node above it is hidden, so that
/// the areas of a hidden panel stay quiet.
class VQXEventLayer : public Layer, public LayoutOwner {
public:
    VQXEventLayer();

    /// Sets what every event layer calls after its own callback, and returns the former hook.
    static ClickHook setClickHook(ClickHook hook);

    /// What a tap does, before the hook.
    void onTap(std::function<void()> call) { m_call = std::move(call); }
    /// The same as `onTap`, under the name that the tap area has always had.
    void setCall(std::function<void()> call) { onTap(std::move(call)); }
    bool getTouchAble() const { return m_touchable; }
    void setTouchAble(bool touchable) { m_touchable = touchable; }
    /// Off at first.
    bool getSwallow() const { return m_swallow; }
    void setSwallow(bool swallow);

    void bindLayout(LayoutBinder& layout) override { layout.property("m_swallow", m_swallow); }
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// When set, a release inside `m_touchRect` counts even after a drag.
    bool m_checkRectOnEnd = false;
    /// In the layer's space. An empty one stands for the whole layer.
    Rect m_touchRect;

private:
    std::function<void()> m_call;
    bool m_touchable = true;
    bool m_swallow = false;
    bool m_tapping = false;
};

}  // namespace qan
