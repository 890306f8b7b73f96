#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/QNPetAttribute.h"
#include "Data/QNPetNature.h"
#include "Data/QNSkillData.h"

namespace qan {

namespace model {
class ConfigData;
class ModelFate;
class ModelFetter;
class ModelGuide;
class ModelItem;
class ModelPvpRule;
class ModelVip;
class PBPetInfo;
}  // namespace model

namespace protocol {
class MsgBattleInit;
class PBPrizeData;
class PetData;
}  // namespace protocol

inline constexpr const char* kDatabaseFile = "data.db";

/// The game's static data, read from "data.db". Main thread only.
///
/// A missing row, or a closed database, gives null or an empty result. Records returned by plain pointer are cached,
/// so they are cheap to ask for every frame, and live until the database is closed or opened again.
class QNDatabase {
public:
    static constexpr int kAnyQuality = -1;

    struct Experience {
        int exp = 0;       // From this level to the next.
        int expTotal = 0;  // The sum of `exp` up to and including this level.
    };

    /// What a star multiplies each attribute by.
    struct StarMultipliers {
        double hp = 1;
        double powerAtk = 1;
        double powerDef = 1;
        double magicAtk = 1;
        double magicDef = 1;
    };

    QNDatabase();
    ~QNDatabase();

    /// Opens the file in the writable path, which a download may have replaced. When there is none, the packaged one
    /// is copied there first. On failure the database is left closed.
    [[nodiscard]] bool initSqlite();
    /// Puts a downloaded database in the place of the one in use, once it has been written beside it and has opened
    /// as a database that holds what the game reads. Whatever happens, a database is open again afterwards: the new
    /// one, or else the old one. False when the download was not taken.
    [[nodiscard]] bool installDownload(std::string_view bytes);
    void destructSQL();
    bool isDatabaseOpen() const;

    // Pets.
    const model::PBPetInfo* selectPetInfo(int dataId, int quality) const;
    std::optional<QNPetNature> selectPetNature(int natureId) const;
    Experience selectExp(int level, int quality) const;
    std::optional<StarMultipliers> selectEliteGrowPlus(int star, int growId) const;
    QNPetAttribute selectGrowedAttri(int level, int quality, int growId, int star, bool recommend) const;
    std::optional<QNPetAttribute> selectGrowedAttri(int level, const protocol::PetData& pet) const;

    // The steps of evolution.
    const model::ConfigData* selectPetConfig(int star, int quality) const;
    const model::ConfigData* getNextStarConfig(const model::ConfigData* config) const;
    /// The last step that is at most one quality higher. Null for the last step of all.
    const model::ConfigData* getNextQualityMaxStarConfig(const model::ConfigData* config) const;
    int getPetMaxLevel(int star, int quality) const;

    const QNSkillData* selectTalentInfo(int talentId, int level) const;
    const model::ModelItem* selectItemData(int itemId) const;
    const model::ModelFate* selectFateData(int fateId) const;
    /// Bonds are numbered from 0 without gaps.
    const model::ModelFetter* selectFetterData(int seq) const;
    const model::ModelVip* selectVIPData() const;

    // These are read anew on every call.
    std::unique_ptr<model::ModelGuide> selectGuideData(int guideId) const;
    std::unique_ptr<model::ModelPvpRule> selectPvPPrizeData() const;
    std::unique_ptr<protocol::MsgBattleInit> selectSimulateBattle(int battleId) const;
    /// The loading tips that a player of this level may see.
    std::vector<std::string> selectTips(int level) const;
    /// What the player must do to open a function.
    std::optional<std::string> selectFuncOpenDest(int functionId) const;
    /// The boss raid's prizes for a level, by the feats that each needs.
    std::map<int, protocol::PBPrizeData> selectFeatsAward(int level) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace qan
