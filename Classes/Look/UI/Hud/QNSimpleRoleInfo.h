#pragma once

#include "UI/Hud/PowerGauge.h"
#include "UI/QNLayer.h"

namespace qan {

/// The map's compact role panel, "ccbi/ui_roleinfo_simple.ccbi": the player's level and power.
class QNSimpleRoleInfo : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

private:
    void onDataChange();

    RefPtr<Node> m_powernode;
    RefPtr<Label> m_powerLabel;
    RefPtr<Label> m_levelLabel;
    PowerGauge m_gauge;
};

}  // namespace qan
