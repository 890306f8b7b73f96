#pragma once

#include <string>

#include "scene/Node.h"

namespace qan {

class ProgressBar;

/// A unit's hit-point bar, centred on its position and full at first. Its colour and opacity reach both pictures.
class QNBloodBar : public Node {
public:
    /// An empty name means no background.
    QNBloodBar(const std::string& background, const std::string& bar);

    void setBarPosition(Vec2 position);
    int getPercent() const { return m_percent; }
    /// An animation starts from the percent that was last set, even if the bar has not got there.
    void setPercent(int percent, bool animate);

private:
    RefPtr<ProgressBar> m_progress;
    int m_percent = 100;
};

}  // namespace qan
