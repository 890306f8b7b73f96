#pragma once

#include <functional>

#include "PBPvp.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class NineSlice;
class Sprite;
class QNNPCNode;

/// The card of a player in the arena: name, level, power, the stars and frame of the best pet, the credit that a win
/// brings and the stamp of one already beaten.
class QNPvPPlayerInfo : public QNLayer {
public:
    /// The frame of the player's own card.
    static constexpr int kOwnCard = -1;
    static constexpr int kMostStars = 5;

    void bindLayout(LayoutBinder& layout) override;

    void setPlayerLevel(int level);
    void setPlayerName(const std::string& name);
    void setPlayerPower(int power);
    void setWinCredit(int credit);
    void setWin(bool win);
    void setAwardVisible(bool visible);
    /// Shows so many stars and hides the others, so that a card shown again shows only its new player's.
    void setPlayerStar(int stars);
    /// The badge of a top-ten rank, in place of any shown before; none for a rank that has no badge.
    void setPlayerRank(int rank);
    void setPlayerQuality(int quality);

private:
    RefPtr<Label> m_ttfLevel;
    RefPtr<Label> m_ttfName;
    RefPtr<NineSlice> m_s9Bg;
    RefPtr<Label> m_ttfPower;
    RefPtr<Label> m_ttfWinCredit;
    RefPtr<Node> m_nodeAward;
    RefPtr<Sprite> m_spWin;
    RefPtr<Node> m_rankBadge;
};

/// One stage of the arena's list: a player's figure on its stage with its card. A tap on it is told with the player,
/// of whom the stage holds its own copy.
class QNPlayerStage : public QNLayer {
public:
    /// Tags of the stages of the top ten start here; those of the opponents at `kFirstOpponentTag`.
    static constexpr int kFirstTopTenTag = 10;
    static constexpr int kFirstOpponentTag = 20;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    bool isTopTen() const { return tag() < kFirstOpponentTag; }
    void setStageType(int type);
    void setPlayerNode(int posture, int gender);
    void setPlayerData(const protocol::PvpDstInfo& player);
    /// No player stands here.
    void clear();
    const protocol::PvpDstInfo* player() const { return m_hasPlayer ? &m_player : nullptr; }
    QNPvPPlayerInfo* card() const { return m_playerInfo; }

    std::function<void(QNPlayerStage& stage, const protocol::PvpDstInfo& player)> onClick;

private:
    RefPtr<QNPvPPlayerInfo> m_playerInfo;
    RefPtr<Sprite> m_stageImage;
    RefPtr<Node> m_playerNode;
    protocol::PvpDstInfo m_player;
    bool m_hasPlayer = false;
};

/// The arena's panel in the upper left corner: credit, points, and the next VIP level with what it may buy.
class QNPvPInfo : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    void setCredit(int credit);
    void setPoint(int points);
    /// Numbers below 1 leave what is shown.
    void setVipLv(int level);
    void setVipTimes(int times);

private:
    RefPtr<Label> m_vipLevel;
    RefPtr<Label> m_vipTimes;
    RefPtr<Label> m_ttfCredit;
    RefPtr<Label> m_ttfPoint;
};

}  // namespace qan
