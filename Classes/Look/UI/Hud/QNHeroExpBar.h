#pragma once

#include "scene/Node.h"

namespace qan {

class ProgressBar;

/// The hero's experience, along the bottom edge of the window. Every level gained shows as one full sweep.
class QNHeroExpBar : public Node {
public:
    bool init() override;
    void onEnter() override;

    /// Runs the bar to the player's experience.
    void updatePercent();

private:
    RefPtr<ProgressBar> m_bar;
    int m_lastLevel = 0;
};

}  // namespace qan
