#pragma once

#include "UI/Hud/PowerGauge.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Sprite;

/// The town's role panel, "ccbi/ui_roleinfo.ccbi": the hero, the purses, and the power bar, a tap on which buys power.
class QNHeroInfo : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

private:
    /// Everything, the name and the portrait too.
    void updateInfo();
    /// What a push can change.
    void dataChangePushNotify();
    void setVipLv(int level);
    void powerPlus();
    void onVIPClick();

    RefPtr<Node> m_vipnum;
    RefPtr<Label> m_vipDigits;
    RefPtr<Label> m_level;
    RefPtr<Label> m_name;
    RefPtr<Label> m_diamond;
    RefPtr<Label> m_coin;
    RefPtr<Label> m_power;
    RefPtr<Sprite> m_heroicon;
    RefPtr<Node> m_powernode;
    RefPtr<Button> m_vipBtn;
    RefPtr<Button> m_powerBtn;
    PowerGauge m_gauge;
};

}  // namespace qan
