#pragma once

#include "PBForward.h"
#include "UI/Qan/QNPrizeSceneLayer.h"

namespace qan {

class Parallax;
class QNHomeland1;

/// The home screen: the town, which scrolls sideways under the role panel, the menu bar and the mission icon.
class QNMainScene1 : public QNPrizeSceneLayer {
public:
    bool init() override;
    void onEnter() override;
    QNSceneIndex sceneIndex() const override { return QNSceneIndex::Town; }
    float scrollSideways(float distance) override;

    /// Where the town's left edge is: 0, or further left.
    float getOffset() const;
    void setOffset(float x);

private:
    bool initTown();
    void initHud();
    void initChargeIcon();
    void initChat();
    float leftmostOffset() const;
    void updateChargeStat();
    void chargeStateChangeNotify();
    void gotoCharge();
    void popLoginPrize();
    void loginPrizeResponse(const protocol::MsgCampaignOpenResponse& campaign);
    /// The guide that the login brought waits for the seven days' board, when there is one.
    static void closeLoginPrize();
    void popEvilRank();

    RefPtr<Parallax> m_parallax;
    RefPtr<QNHomeland1> m_town;
    RefPtr<Node> m_chargeIcon;
};

}  // namespace qan
