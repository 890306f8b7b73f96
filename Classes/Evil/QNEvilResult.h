#pragma once

#include <memory>
#include <vector>

#include "PBDemonor.pb.h"
#include "PBRankList.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;

/// After each raid battle, "ccbi/evil_result.ccbi": the feats earned and the damage dealt, the boss's damage ranking
/// on a tap, and on confirm the feats awards, when one can be taken.
class QNEvilResult : public QNLayer {
public:
    static QNEvilResult* create(const protocol::MsgDemonorBattleResponse& battle,
                                std::shared_ptr<const protocol::MsgDemonorFeatsAwardStateResponse> awards);

    void setPrize(int feats);
    void setDamage(int damage);
    /// Whether one of the awards can be taken.
    bool checkAward() const;

    void bindLayout(LayoutBinder& layout) override;

private:
    void onConfirmClick();
    void onDamageRank();

    RefPtr<Label> m_damage;
    RefPtr<Label> m_prize;
    std::vector<protocol::PBRankListData> m_ranks;
    std::shared_ptr<const protocol::MsgDemonorFeatsAwardStateResponse> m_awards;
};

/// One boss's damage ranking after an attack, "ccbi/evil_damage_rank.ccbi": the player's own place on top, and every
/// row below.
class QNEvilDamageRank : public QNLayer {
public:
    static QNEvilDamageRank* create(std::vector<protocol::PBRankListData> ranks);

    void bindLayout(LayoutBinder& layout) override;

private:
    void setRankData(std::vector<protocol::PBRankListData> ranks);

    RefPtr<Label> m_selfName;
    RefPtr<Node> m_content;
    RefPtr<Label> m_selfRank;
    RefPtr<Label> m_selfDamage;
    std::vector<protocol::PBRankListData> m_ranks;
};

/// The share of a fallen boss's kill, "ccbi/evil_sucess.ccbi", in the server's words.
class QNEvilDefeatPrize : public QNLayer {
public:
    static QNEvilDefeatPrize* create(const std::string& desc);

    void bindLayout(LayoutBinder& layout) override;

private:
    RefPtr<Label> m_desc;
};

}  // namespace qan
