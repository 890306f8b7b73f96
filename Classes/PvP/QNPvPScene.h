#pragma once

#include <ctime>
#include <vector>

#include "PBPvp.pb.h"
#include "UI/QNSceneLayer.h"
#include "widgets/ScrollView.h"

namespace qan {

class Label;
class QNPlayerStage;
class QNPvPInfo;
class QNPvPPlayerInfo;

/// The arena: a tall list of stages with the top ten at its head and the opponents that the server offers at its foot,
/// the player's own stage and card, the info panel, the cool-down and the challenges left. A tap on an opponent
/// challenges it; the bout plays, and a victory or defeat board follows. What it shows is the model's arena state.
class QNPvPScene : public QNSceneLayer, private ScrollViewDelegate {
public:
    QNPvPScene();

    bool init() override;
    void onEnter() override;

    /// The stage of the index of a list, or null where the list has none.
    QNPlayerStage* getStage(int index, bool topTen) const;
    void updateCDTime(int seconds);
    int coolDown() const { return m_coolDown; }

private:
    void onFirstEnter() override;
    void requestPvPInitInfo();
    void pvpInitInfoResponse();
    /// Shows the model's arena state.
    void setInitInfo();
    void updateBasicInfo();
    void onNPCClick(QNPlayerStage& stage, const protocol::PvpDstInfo& player);
    void pvpResponse(const protocol::MsgPvpResponse* reply);
    void setPvPResponse(const protocol::MsgPvpResponse& reply);
    void handleSuccess(int credit);
    void handlelFail();
    void confirmSucess();
    void confirmFail();
    void gotoEquipUpgrade();
    void refresh();
    void buyTime();
    void clearCDPush(const protocol::MsgPvpClearCdResponse* cleared);
    void onRankListClick();
    void onShopClick();
    void onRuleClick();
    void onTopTenClick();
    void onCloseButtonClick();
    void tick(float);
    void scrollViewDidScroll(ScrollView& view) override;
    void generateMountians();

    RefPtr<ScrollView> m_list;
    RefPtr<Node> m_stages;
    RefPtr<Node> m_background;
    RefPtr<Node> m_stones;
    RefPtr<QNPvPInfo> m_info;
    RefPtr<QNPvPPlayerInfo> m_ownCard;
    RefPtr<Label> m_timesLeft;
    RefPtr<Label> m_coolDownLabel;
    std::time_t m_lastTick = 0;
    int m_coolDown = -1;
    bool m_loaded = false;
};

}  // namespace qan
