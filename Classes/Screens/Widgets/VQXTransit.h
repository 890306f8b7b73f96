#pragma once

#include "Widgets/VQXTransitDelegate.h"
#include "scene/Layer.h"

namespace qan {

/// Covers a change of content, with all touches off. A subclass supplies the animation, and from it calls the three
/// steps in order. Add it above everything.
class VQXTransit : public Layer {
public:
    explicit VQXTransit(float duration) : m_duration(duration) {}

    void onEnter() override;
    void onExit() override;

    /// Not owned: it must outlive the transit.
    VQXTransitDelegate* m_delegate = nullptr;

protected:
    float duration() const { return m_duration; }

    void createNextNode();
    void showNextNode();
    /// Tells the delegate, and removes the transit.
    void finish();

private:
    float m_duration;
    RefPtr<Node> m_nextNode;
    Subscription m_inputLock;
    bool m_finished = false;
};

}  // namespace qan
