#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "battle/BattleData.h"
#include "campaign/CampaignData.h"
#include "game/Prize.h"

namespace qan::server {

/// The five fighting values that grow with a unit's level.
template <class T>
struct Fighting {
    T hp{};
    T powerAttack{};
    T powerDefence{};
    T magicAttack{};
    T magicDefence{};
};

/// The rows of the package's database that the rules need, read once. Lookups give null or 0 for what is not there.
class StaticData {
public:
    struct PetKind {
        model::ModelPet model;
        int talentId = 0;
        int passiveId = 0;
    };

    struct Item {
        model::ModelItem model;
        int price = 0;
        std::optional<Prize> use;  ///< What using it gives.
    };

    /// A material of a drawing's recipe.
    struct Material {
        int itemId = 0;
        int count = 0;
    };

    /// One level of the fate hunt.
    struct HuntLevel {
        int cost = 0;
        int rise = 0;                  ///< The chance in percent that the next hunt is a level higher.
        std::vector<int> byQuality{};  ///< How often a fate of each quality is found.
    };

    /// A goddess of the escort, by her quality.
    struct Goddess {
        int quality = 0;
        int money = 0;     ///< Her pay, when she arrives.
        int seconds = 0;   ///< The escort's length.
        int weight = 0;    ///< How often she answers a call.
        int robShare = 0;  ///< Of her pay, in percent, that one robbery takes.
        int robberies = 0;
    };

    /// What an altar asks for a number of pets at once.
    struct SummonOffer {
        int times = 0;
        int cost = 0;
        std::string desc;
    };

    /// A prize of the boss raid, for the feats that it asks for, at levels from `minLevel` to `maxLevel`.
    struct FeatsAward {
        int minLevel = 0;
        int maxLevel = 0;
        int feats = 0;
        Prize prize;
    };

    bool load(const std::filesystem::path& database);

    const BattleData& battle() const { return m_battle; }
    const CampaignData& campaign() const { return m_campaign; }
    const std::map<int, Item>& items() const { return m_items; }
    const std::map<int, model::ModelFate>& fates() const { return m_fates; }

    const std::map<int, PetKind>& petKinds() const { return m_petKinds; }
    const PetKind* petKind(int id) const;
    const model::PBPetInfo* petInfo(int id, int quality) const;
    const Item* item(int id) const;
    const model::ModelFate* fate(int id) const;

    int petLevelCap(int star, int quality) const;
    /// The step of evolution that a pet of this star and quality stands on, and the one after it; null at the top.
    const model::ConfigData* petStep(int star, int quality) const;
    const model::ConfigData* nextPetStep(const model::ConfigData& step) const;
    /// What a food pet of this quality gives when it is eaten.
    int foodExperience(int quality) const;
    /// By quality, in order.
    const std::map<int, int>& foodExperience() const { return m_foodExperience; }
    const std::vector<SummonOffer>& summonOffers() const { return m_summonOffers; }
    /// The diamonds that must have been bought in all for each VIP level, from level 1.
    const std::vector<int>& vipCharges() const { return m_vipCharges; }
    /// How often a summoned pet comes at each quality: the weights, by quality.
    const std::map<int, int>& summonOdds() const { return m_summonOdds; }
    /// The materials of a drawing, beside the drawing and the piece it improves; none for what is not a drawing.
    const std::vector<Material>& recipe(int drawingId) const;
    /// The feats awards of a level, the fewest feats first.
    std::vector<FeatsAward> featsAwards(int level) const;
    /// By level, from 0.
    const std::vector<HuntLevel>& huntLevels() const { return m_huntLevels; }
    /// By quality, from 0.
    const std::vector<Goddess>& goddesses() const { return m_goddesses; }
    /// The kinds that the altar of an element calls; none for an element without one.
    const std::vector<int>& summonPool(int element) const;
    /// What a pet of this level needs to reach the next.
    int petExperience(int level, int quality) const;
    /// The same values that the client's screens work out for a pet.
    Fighting<int> petValues(const model::PBPetInfo& info, int star, int level) const;

private:
    struct Growth {
        double recommendedBonus = 0;
        double topQualityBonus = 0;
        Fighting<int> base;
        Fighting<int> perLevel;
    };

    using IdPair = std::pair<int, int>;

    BattleData m_battle;
    CampaignData m_campaign;
    std::map<int, PetKind> m_petKinds;
    std::map<int, Item> m_items;
    std::map<int, model::ModelFate> m_fates;
    model::PBPetConfig m_petSteps;
    std::map<int, int> m_foodExperience;  ///< By quality.
    std::vector<SummonOffer> m_summonOffers;
    std::vector<int> m_vipCharges;
    std::map<int, int> m_summonOdds;                ///< By quality.
    std::map<int, std::vector<int>> m_summonPools;  ///< By element.
    std::vector<HuntLevel> m_huntLevels;
    std::vector<Goddess> m_goddesses;
    std::vector<FeatsAward> m_featsAwards;             ///< By the least level, then by feats.
    std::map<int, std::vector<Material>> m_recipes;    ///< By drawing.
    std::map<IdPair, int> m_experience;                ///< By level and quality.
    std::map<IdPair, Growth> m_growth;                 ///< By growth id and star.
    std::map<IdPair, Fighting<double>> m_starFactors;  ///< Likewise.
};

}  // namespace qan::server
