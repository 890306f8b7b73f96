#pragma once

#include "UI/QNLayer.h"

namespace qan {

class Button;

/// The town's mission icon, "ccbi/task_icon.ccbi". It shows whether a mission can be handed in, and opens the list.
class QNMissionIconCCB : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    void updateMissionStat();

    RefPtr<Button> m_ctlBg;
};

}  // namespace qan
