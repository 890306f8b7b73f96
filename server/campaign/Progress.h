#pragma once

#include "PBLevel.pb.h"
#include "game/Player.h"

namespace qan::server {

inline constexpr int kMostStars = 3;

/// How far a role has come in the campaign, and how the wire describes that. A light handle, like `Player`.
class Progress {
public:
    explicit Progress(Player player) : m_player(player), m_state(*player.role().mutable_campaign()) {}

    /// The best result so far; 0 before the first pass.
    int stars(const Stage& stage) const { return starsAt(stage.number); }
    int stars(const Level& level) const;
    bool isOpen(const Stage& stage) const;
    std::vector<const Stage*> openStages() const;

    /// Keeps the better result, and counts the deeds that missions and functions follow.
    void pass(const Stage& stage, int stars);
    /// Passes every normal stage up to and including this one, without fights or prizes.
    void skipThrough(int stageNumber, int stars);

    /// The stage entered last. Normal and super levels each have their own, as they do in the client.
    Visit& visit(const Stage& stage);
    bool isVisiting(const Stage& stage) const;

    protocol::LevelPrizeStatus chestStatus(const Level& level, int type) const;
    void takeChest(const Level& level, int type);

    protocol::MsgLevelListResponse describeLevels() const;
    protocol::LevelData describe(const Level& level) const;
    protocol::LevelPrizeData describeChests(const Level& level) const;
    /// The item of each star, lit when the star has been earned.
    google::protobuf::RepeatedPtrField<protocol::InstHeadIcon> describeStars(const Stage& stage) const;

    const Level& levelOf(const Stage& stage) const { return *campaign().level(stage.levelId()); }

private:
    const CampaignData& campaign() const { return m_player.data().campaign(); }
    int starsAt(int stageNumber) const;
    protocol::InstData describe(const Stage& stage) const;

    Player m_player;
    CampaignState& m_state;
};

}  // namespace qan::server
