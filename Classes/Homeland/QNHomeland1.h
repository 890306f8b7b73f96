#pragma once

#include <string>
#include <utility>

#include "UI/QNLayer.h"
#include "UI/Screens.h"

namespace qan {

class QNNPCNode;
class VQXEventLayer;

/// The town itself, "ccbi/mainland.ccbi": its buildings, the airship that leaves for the adventures, and its signs.
class QNHomeland1 : public QNLayer {
public:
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
    /// Shows the building as open or locked, by the function of the screen that it opens.
    void checkFunctionOpen(VQXEventLayer& area, QNScreenId screen);
    /// False when the screen's function is open; otherwise says where it opens.
    bool showConditionTip(QNScreenId screen);
    /// Builds the hero's figure on the deck, or, when the hero looks as before, starts the kept one's idle anew.
    void updateHero();
    void showChargeAd();
    void chargeStateChangeNotify();
    void showChargeAdBoard();

    void onAdvClick();
    void onEquipClick();
    void onShopClick();
    void onSummonClick();
    void onUnionClick();
    void onPvPClick();
    void onBuildingClick(VQXEventLayer& area, QNScreenId screen);
    /// The airship is back at its mooring.
    void advFinishCall(Vec2 mooring);
    void goToAdv();
    /// Takes no touches while `node` plays its animation, and then acts; the town is free again on every way out.
    void switchAfter(Node& node, RefPtr<Action> animation, std::function<void()> action);

    RefPtr<Node> m_nightlight;
    RefPtr<VQXEventLayer> m_adv;
    RefPtr<VQXEventLayer> m_equip;
    RefPtr<VQXEventLayer> m_shop;
    RefPtr<VQXEventLayer> m_summon;
    RefPtr<VQXEventLayer> m_union;
    RefPtr<VQXEventLayer> m_pvp;
    RefPtr<QNNPCNode> m_hero;
    /// The posture and the gender that the hero's figure shows.
    std::pair<int, int> m_heroLook;
    bool m_dragged = false;
};

}  // namespace qan
