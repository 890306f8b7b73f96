#pragma once

#include <map>
#include <string>

#include "UI/QNLayer.h"
#include "UI/Screens.h"

namespace qan {

class VQXEventLayer;

/// The town itself, "ccbi/mainland.ccbi": its buildings, the airship that leaves for the adventures, and its signs.
class QNHomeland1 : public QNLayer {
public:
    struct Building {
        const char* member;
        QNScreenId screen;
    };

    bool init() override;
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    // The two signs of the seven-day prize. `day` counts from 0.
    void showNextDayEffect(bool show);
    void show7DayEffect(bool show, int day);

private:
    void bindTap(VQXEventLayer* area, std::function<void()> action);
    void updateLocks();
    void updateHero();
    void showChargeAd();
    void onBuildingClick(const Building& building);
    void onAdvClick();
    /// Takes no touches while `node` plays its animation, and then acts; the town is free again on every way out.
    void switchAfter(Node& node, RefPtr<Action> animation, std::function<void()> action);

    RefPtr<Node> m_nightlight;
    RefPtr<VQXEventLayer> m_adv;
    std::map<QNScreenId, RefPtr<VQXEventLayer>> m_buildings;
    RefPtr<Node> m_hero;
    bool m_dragged = false;
};

}  // namespace qan
