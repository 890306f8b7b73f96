#pragma once

#include <memory>
#include <string>

#include "PBDemonor.pb.h"
#include "PBRankList.pb.h"
#include "UI/QNLayer.h"

namespace qan {

/// A player's place in a raid standing, in words while there is none: the server ranks a player 0 before it has earned
/// anything.
std::string raidRankText(int rank);

class CharMapLabel;
class Label;
class NineSlice;
class QNTable;
class Sprite;

/// The raid's standings, "ccbi/evil_paiming.ccbi": the player's own feats rank and damage rank on top, and the rows
/// below: the first five, then a line, then the rest, with the player's own row marked wherever it stands. The town
/// shows the first five by feats after the login; the hub shows them all, by feats or by damage in turn.
class QNEvilFeatRank : public QNLayer {
public:
    enum class Mode { Town = 0, Feats = 1, Damage = 2 };
    static constexpr int kShownFirst = 5;

    void LoadRank(Mode mode);
    void setTitle(const std::string& title);
    void setBtnLabel(const std::string& caption);
    void imgVisible(bool visible);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

private:
    void requestRank();
    void RankResponse(const protocol::MsgDemonorRanklistResponse* rows);
    void setRankData(const protocol::MsgDemonorRanklistResponse& rows);
    int rowCount() const;
    void fillRow(Node& cell, int index) const;
    void onBtnClick();

    RefPtr<Label> m_hurt;
    RefPtr<Label> m_feat;
    RefPtr<Node> m_container;
    RefPtr<Label> m_title;
    RefPtr<Sprite> m_imgTxt;
    RefPtr<Label> m_btnLabel;
    RefPtr<QNTable> m_table;
    bool m_entered = false;
    bool m_ready = true;
    std::shared_ptr<const protocol::MsgDemonorRanklistResponse> m_rows;
    Mode m_mode = Mode::Town;
};

/// One row of the standings, "ccbi/evil_paiming_item.ccbi".
class QNFeatRankCell : public Node, public LayoutOwner {
public:
    void bindLayout(LayoutBinder& layout) override;
    void show(const protocol::PBRankListData& row, QNEvilFeatRank::Mode mode);

private:
    RefPtr<CharMapLabel> m_rank;
    RefPtr<Sprite> m_heroIcon;
    RefPtr<CharMapLabel> m_vip;
    RefPtr<Label> m_value;
    RefPtr<Label> m_level;
    RefPtr<Label> m_name;
    RefPtr<Label> m_kind;
    RefPtr<NineSlice> m_back;
};

/// The standings as a pop-up of their own, which the hub opens by feats, titled and without the board's picture.
class QNEvilRankLayer : public QNLayer {
public:
    explicit QNEvilRankLayer(QNEvilFeatRank::Mode mode) : m_mode(mode) {}

    bool init() override;
    void onEnter() override;
    QNEvilFeatRank* board() const { return m_board; }

private:
    QNEvilFeatRank::Mode m_mode;
    bool m_loaded = false;
    RefPtr<QNEvilFeatRank> m_board;
};

/// The first five by feats, which greet the player in the town after the login; the board's button closes them.
class QNEvilFeatRankLayer : public QNEvilRankLayer {
public:
    QNEvilFeatRankLayer() : QNEvilRankLayer(QNEvilFeatRank::Mode::Town) {}
};

}  // namespace qan
