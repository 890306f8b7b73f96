#pragma once

#include "layout/LayoutBinder.h"
#include "scene/Layer.h"

namespace qan {

class ProgressBar;
class Sprite;

/// One team's rage: a bar, and the icon of the super skill that a full bar releases.
class QNRageBar : public Layer, public LayoutOwner {
public:
    QNRageBar();
    ~QNRageBar() override;

    static QNRageBar* createFromCCB();

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    /// A skill without an icon changes nothing.
    void setSkillicon(int skill);
    /// An animated gain names the nature that earned it, if there is one.
    void setRagePercent(int rage, int nature, bool animated);
    /// Mirrors the bar, for the right side of the window.
    void setRight();

private:
    void showGain(int nature);
    void progressChangeFinish();

    RefPtr<Node> m_barnode;
    RefPtr<Node> m_skillnode;
    RefPtr<ProgressBar> m_progress;
    RefPtr<Sprite> m_skillIcon;
    RefPtr<Node> m_gain;
    RefPtr<Node> m_fullEffect;
    bool m_left = true;
};

}  // namespace qan
