#pragma once

#include "Data/QNLevelProgress.h"
#include "Map/QNMapLayerListener.h"
#include "UI/QNSceneLayer.h"

namespace qan {

class DemonAlert;
class QNPrizeList;

/// The screen of an instance: its map, with the player's panels, the menu bar and the lines of prizes around it.
class QNMapScene : public QNSceneLayer, private QNMapLayerListener {
public:
    QNMapScene(const protocol::MsgEnterInstResponse& entry, QNLevelKind kind);

    bool init() override;
    void onEnter() override;

private:
    void initUI();
    /// The panel, or null when its layout is missing.
    Node* addPanel(const std::string& layout, float x);
    void showAd() const;

    void QNMapLayer_toBattle(bool inBattle) override;
    void QNMapLayer_UIVisibleNotify(bool visible) override;
    void QNMapLayer_DataChangePrize(const protocol::SyncDataChange& change) override;
    void QNMapLayer_Prize(int dropType, int count) override;
    void QNMapLayer_PlayerPrize(const protocol::PBPlayerPrize& prize) override;
    void QNshowQuestionEffect() override;

    QNLevelKind m_kind;
    QNInstNumber m_inst;
    bool m_adShown = false;

    RefPtr<Node> m_mapLayer;
    RefPtr<Node> m_hud;
    RefPtr<QNPrizeList> m_prizeList;
    RefPtr<DemonAlert> m_demonAlert;
};

}  // namespace qan
