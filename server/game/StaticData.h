#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "battle/BattleData.h"
#include "campaign/CampaignData.h"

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
    };

    bool load(const std::filesystem::path& database);

    const BattleData& battle() const { return m_battle; }
    const CampaignData& campaign() const { return m_campaign; }
    const std::map<int, Item>& items() const { return m_items; }
    const std::map<int, model::ModelFate>& fates() const { return m_fates; }

    const PetKind* petKind(int id) const;
    const model::PBPetInfo* petInfo(int id, int quality) const;
    const Item* item(int id) const;
    const model::ModelFate* fate(int id) const;

    int petLevelCap(int star, int quality) const;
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
    std::map<IdPair, int> m_experience;                ///< By level and quality.
    std::map<IdPair, Growth> m_growth;                 ///< By growth id and star.
    std::map<IdPair, Fighting<double>> m_starFactors;  ///< Likewise.
};

}  // namespace qan::server
