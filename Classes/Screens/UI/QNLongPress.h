#pragma once

#include <functional>

#include "scene/Layer.h"

namespace qan {

/// A row that tells when a finger rests on it, and when it lets go: for a description shown while a row is held. It
/// shares its touches with what lies under it, takes them only while it is on stage, and refuses those that fall
/// where it or a list around it is not shown. Moving the finger, lifting it or a cancelled touch ends the press.
///
///     auto* press = row->addChild(create<QNLongPress>(row->size()));
///     press->setCallbacks([this] { showTip(); }, [this] { hideTip(); });
class QNLongPress : public Layer {
public:
    /// How long a finger rests before the press counts.
    static constexpr float kHoldDelay = 0.05f;
    /// A move longer than this in one step ends the press.
    static constexpr float kSlop = 8;

    explicit QNLongPress(Size size, int priority = 0);

    void setCallbacks(std::function<void()> onHold, std::function<void()> onRelease);
    bool isHeld() const { return m_held; }

    bool init() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { release(); }
    void onTouchCancelled(const Touch& /*touch*/) override { release(); }

private:
    bool isShownAt(Vec2 world) const;
    void release();

    int m_priority;
    std::function<void()> m_onHold;
    std::function<void()> m_onRelease;
    bool m_pressed = false;
    bool m_held = false;
};

}  // namespace qan
