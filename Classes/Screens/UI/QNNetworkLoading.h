#pragma once

#include <string>

#include "Widgets/VQXSwallowTouchLayer.h"

namespace qan {

/// Covers the screen while a request waits. It blocks every touch at once, and shows itself only if the wait goes on.
class QNNetworkLoading : public VQXSwallowTouchLayer {
public:
    QNNetworkLoading();

    /// With `animate`, the dimmed window, the animation and a random tip appear after the delay. Without, nothing does.
    void setShowAni(bool animate, float delay);
    void setTip(const std::string& tip);

    void update(float elapsed) override;

private:
    RefPtr<Node> m_content;
    RefPtr<Node> m_loadingNode;
    float m_elapsed = 0;
    float m_delay = 0;
};

}  // namespace qan
