#pragma once

#include <optional>

#include "scene/Layer.h"

namespace qan {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical };

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// The offset was set, even if to what it already was.
    virtual void scrollViewDidScroll(ScrollView& /*view*/) {}
};

/// A window onto a larger node, which the finger drags and flings, and which springs back from its ends. The view's
/// own size is that of the window. It never swallows a touch. The delegate is not owned.
///
///     auto* view = area->addChild(create<ScrollView>(area->size(), label));
///     view->scrollToStart();
class ScrollView : public Layer {
public:
    /// Vertical at first. Without a container it makes an empty one.
    explicit ScrollView(Size viewSize = {}, Node* container = nullptr);

    /// What scrolls: add the content to it.
    Node* container() const { return m_container; }
    void setContainer(Node* container);
    Size contentSize() const { return m_container->scaledSize(); }
    void setContentSize(Size size) { m_container->setSize(size); }

    ScrollDirection direction() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    /// Whether the finger may pull the content past its ends. On at first.
    void setBounces(bool bounces) { m_bounces = bounces; }
    void setScrollDelegate(ScrollViewDelegate* delegate) { m_scrollDelegate = delegate; }
    /// Whether what lies outside the view is hidden. On at first; a strip whose content fits may let a mark over a
    /// cell stand out.
    void setClipsToView(bool clips) { m_clips = clips; }

    /// Where the content's lower left corner is, from the view's. Setting it ends any motion and does not clamp.
    Vec2 contentOffset() const { return m_container->position(); }
    void setContentOffset(Vec2 offset);
    void animateContentOffset(Vec2 offset, float duration = kSpringDuration);
    /// The limits of the offset. Content smaller than the view rests at its top left.
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    /// Shows the top of vertical content, and the left end of horizontal content.
    void scrollToStart();
    /// Brings the content back within its limits, if it is outside them.
    void relocateContainer(bool animated);

    /// A finger is down on the view.
    bool isTouched() const { return m_finger.has_value(); }
    /// That finger has moved far enough to scroll, so it is no tap.
    bool isDragging() const { return m_finger && m_finger->drags; }
    /// Whether a finger that has travelled so far, in world space, means to scroll this view.
    bool isDrag(Vec2 travel) const;

    bool init() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    static constexpr float kSpringDuration = 0.2f;

    /// How a fling slows: the share of its speed kept after each sixtieth of a second, and the step, in points a
    /// sixtieth, under which it stops.
    void setFling(float keptPerFrame, float lastStep) {
        m_keptPerFrame = keptPerFrame;
        m_lastStep = lastStep;
    }
    /// Follows every change of the offset; tells the delegate.
    virtual void didScroll();
    /// A drag and the fling after it have ended; springs back within the limits. Override it to snap.
    virtual void comeToRest() { relocateContainer(true); }

private:
    struct Finger {
        Vec2 last;  // in world space: how far the content has followed it
        bool drags = false;
        bool caughtFling = false;
        Vec2 movedThisFrame{};
    };

    Vec2 alongAxis(Vec2 vector) const;
    Vec2 clamped(Vec2 offset) const;
    void moveTo(Vec2 offset);
    void stopMotion();
    void sampleVelocity(float elapsed);
    void coast(float elapsed);
    void liftFinger(bool flings);

    RefPtr<Node> m_container;
    ScrollViewDelegate* m_scrollDelegate = nullptr;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_bounces = true;
    bool m_clips = true;
    std::optional<Finger> m_finger;
    Vec2 m_velocity;  // points a second
    float m_keptPerFrame;
    float m_lastStep;
};

}  // namespace qan
