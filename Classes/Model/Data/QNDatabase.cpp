/*
 * Reads the game's static tables from an SQLite file and turns their rows into protobuf records or
 * plain structs. The connection, the prepared statements and the caches sit together in one State,
 * so closing or reopening means replacing that object. Frequent lookups run on statements prepared
 * at opening, rarer ones prepare theirs on use. Lookups that return a plain pointer fill a cache
 * on the first request. A download is tried out in a State of its own before it takes the place of
 * the file in use.
 */
#include "Data/QNDatabase.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "Data/Sqlite.h"
#include "ModelFate.pb.h"
#include "ModelFetter.pb.h"
#include "ModelGuide.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "ModelVip.pb.h"
#include "PBBattle.pb.h"
#include "PBPet.pb.h"
#include "PBPrize.pb.h"
#include "SModelPvp.pb.h"
#include "core/Log.h"
#include "io/Files.h"
#include "io/PendingFile.h"

namespace qan {

using namespace model;
using sqlite::Rows;
using sqlite::Statement;

namespace {

// Prepared when the database opens; a file that cannot answer all of them is refused.
constexpr const char* kSql_selectTalent =
    "SELECT * FROM Talent JOIN TalentDetail ON Talent.id = ? AND TalentDetail.level = ? AND Talent.id = "
    "TalentDetail.talentId;";
constexpr const char* kSql_selectPet = "SELECT protoBytes FROM PetInfo WHERE id = ?";
constexpr const char* kSql_selectExp = "SELECT exp, expTotal FROM ExpData WHERE level = ? AND quality = ?";
constexpr const char* kSql_selectGrow = "SELECT * FROM GrowData WHERE star = ? AND growId = ?";
constexpr const char* kSql_selectStarCoe = "SELECT * FROM StarCoe WHERE star = ? AND growId = ?";
constexpr const char* kSql_selectGuide = "SELECT protoBytes FROM Guide WHERE id = ?";
constexpr const char* kSql_selectItem = "SELECT protoBytes FROM Item WHERE id = ?";
constexpr const char* kSql_selectFate = "SELECT protoBytes FROM Fate WHERE id = ?";
constexpr const char* kSql_selectPetNature = "SELECT * FROM Natures WHERE id = ?";

// Prepared on each use.
constexpr const char* kSql_selectPetConfig = "SELECT protoBytes FROM PetConfig";
constexpr const char* kSql_selectVip = "SELECT protoBytes FROM Vip";
constexpr const char* kSql_selectPvpRule = "SELECT protoBytes FROM PvpRule";
constexpr const char* kSql_selectBattle = "SELECT protoBytes FROM BattleSimulate WHERE id = ?";
constexpr const char* kSql_selectTips = "SELECT tip FROM Tip WHERE level <= ?";
constexpr const char* kSql_selectFunction = "SELECT instCondition FROM GameFunction WHERE id = ?";
// The level is bound twice, once for each end of the range.
constexpr const char* kSql_selectFeats = "SELECT feats, protoBytes FROM FeatsAward WHERE minLvl <= ? AND maxLvl >= ?";
constexpr const char* kSql_selectFetter = "SELECT protoBytes FROM Fetter WHERE seq = ?";

// The "SELECT *" queries are read by position.
enum TalentColumn {
    // The columns of Talent come first and those of TalentDetail follow, so a column inserted in
    // either table shifts the numbers behind it.
    kTalentId = 0,
    kTalentName = 1,
    kTalentIsSuper = 2,
    kTalentIsClose = 3,
    kTalentBall = 7,
    kTalentBaseEffect = 9,
    kTalentEffect = 10,
    kTalentSummary = 11,
    kTalentShake = 12,
    kTalentMaxLevel = 13,
    kTalentIsArea = 14,
    kTalentIcon = 15,
    kTalentLevel = 17,
    kTalentDescription = 18,
};
enum NatureColumn { kNatureId, kNatureName, kNatureDescription, kNatureRage };
// Counts on from 2, up to 6 for kStarMagicDef.
enum StarColumn { kStarHp = 2, kStarPowerAtk, kStarPowerDef, kStarMagicAtk, kStarMagicDef };
// From the attack on, each base value is followed by its increase per level.
enum GrowColumn {
    // So kGrowAttack = 6 is the base attack and column 7 its increase, and kGrowHp = 12 reads
    // column 13 as well.
    kGrowAttackKind = 1,
    kGrowRecommendBonus = 4,
    kGrowQualityBonus = 5,
    kGrowAttack = 6,
    kGrowPowerDef = 8,
    kGrowMagicDef = 10,
    kGrowHp = 12,
};

// The values of the kGrowAttackKind column. A row has a single pair of attack columns, and the
// kind decides which attack it feeds.
constexpr int kPowerAttack = 0;
constexpr int kMagicAttack = 1;
constexpr int kBonusQuality = protocol::QUALITY_YELLOW;
// The answer of getPetMaxLevel when no step of evolution matches.
constexpr int kDefaultMaxLevel = 99;
constexpr int kIconMask = 0xFF;  // Only the column's low byte names the icon.

// Each record has its own allocation and keeps its address while its entry exists, which lets
// callers hold plain pointers.
template <class Key, class Record>
using Cache = std::map<Key, std::unique_ptr<Record>>;

/// A row that was not found is not remembered.
template <class Key, class Record, class Load>
const Record* cached(Cache<Key, Record>& cache, const Key& key, Load load) {
    // Null is never stored, so a hit always gives a record, and an unknown key queries the
    // database again on each call.
    if (const auto found = cache.find(key); found != cache.end()) return found->second.get();
    std::unique_ptr<Record> record = load();
    return record ? cache.emplace(key, std::move(record)).first->second.get() : nullptr;
}

// To the callers a damaged record looks like a missing row; only the warning tells them apart.
template <class Message>
std::unique_ptr<Message> parse(std::string_view bytes) {
    auto message = std::make_unique<Message>();
    if (message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return message;
    log::warn("the database holds a damaged {}", message->GetTypeName());
    return nullptr;
}

// Takes column 0 of the first row, so the query must select the message's bytes first. Further
// rows are ignored.
template <class Message>
std::unique_ptr<Message> firstRecord(const Statement& statement, std::initializer_list<int> parameters = {}) {
    Rows rows(statement, parameters);
    return rows.next() ? parse<Message>(rows.bytes(0)) : nullptr;
}

std::unique_ptr<QNSkillData> readTalent(const Rows& row) {
    auto talent = std::make_unique<QNSkillData>();
    talent->id = row.integer(kTalentId);
    talent->level = row.integer(kTalentLevel);
    talent->maxLevel = row.integer(kTalentMaxLevel);
    // A stored 0x1234 gives icon 0x34.
    talent->iconId = row.integer(kTalentIcon) & kIconMask;
    talent->name = row.text(kTalentName);
    talent->summary = row.text(kTalentSummary);
    talent->description = row.text(kTalentDescription);
    talent->isSuper = row.integer(kTalentIsSuper) != 0;
    talent->isClose = row.integer(kTalentIsClose) != 0;
    talent->isArea = row.integer(kTalentIsArea) != 0;
    talent->ballId = row.integer(kTalentBall);
    talent->shake = row.integer(kTalentShake);
    // The base effect serves only where the other effect column is empty.
    talent->effect = row.text(row.bytes(kTalentEffect).empty() ? kTalentBaseEffect : kTalentEffect);
    return talent;
}

/// Truncates toward zero. The numbers come from a download, so the product may not fit.
int scaled(double value, double multiplier) {
    using Limits = std::numeric_limits<int>;
    const double product = value * multiplier;
    // Converting NaN or an out-of-range double to int is undefined, hence the test and the clamp
    // before the cast. The clamp refers to temporary bounds, so its result must be used within
    // this expression.
    return std::isnan(product) ? 0 : static_cast<int>(std::clamp<double>(product, Limits::min(), Limits::max()));
}

void applyGrowth(const Rows& row, bool recommend, QNPetAttribute& pet) {
    // The bonuses compound: 0.1 for a recommended pet and 0.2 for the quality give 1.1 * 1.2 =
    // 1.32, not 1.3.
    double multiplier = recommend ? 1 + row.real(kGrowRecommendBonus) : 1;
    if (pet.quality == kBonusQuality) multiplier *= 1 + row.real(kGrowQualityBonus);
    const auto grown = [&](GrowColumn base) {
        // The level is widened to double first, so that level times increase cannot overflow an
        // int. Base 100, increase 8 and level 10 make 180; times 1.32 that is 237.6, stored as
        // 237.
        return scaled(row.integer(base) + static_cast<double>(pet.level) * row.integer(base + 1), multiplier);
    };

    // The attack that the row does not feed keeps its initial value; a kind other than these two
    // leaves both alone.
    if (row.integer(kGrowAttackKind) == kPowerAttack) pet.powerAtk = grown(kGrowAttack);
    if (row.integer(kGrowAttackKind) == kMagicAttack) pet.magicAtk = grown(kGrowAttack);
    pet.powerDef = grown(kGrowPowerDef);
    pet.magicDef = grown(kGrowMagicDef);
    pet.hp = grown(kGrowHp);
}

void applyStar(const QNDatabase::StarMultipliers& star, QNPetAttribute& pet) {
    pet.hp = scaled(pet.hp, star.hp);
    pet.powerAtk = scaled(pet.powerAtk, star.powerAtk);
    pet.powerDef = scaled(pet.powerDef, star.powerDef);
    pet.magicAtk = scaled(pet.magicAtk, star.magicAtk);
    pet.magicDef = scaled(pet.magicDef, star.magicDef);
}

/// Copies the packaged database to `path`, whole or not at all, unless one is there.
bool installDatabase(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // For a missing file the size comes back as the largest value, so the error has to be tested
    // too. An empty file counts as none and is replaced; the content of any other is not looked at
    // here.
    if (!error && size > 0) return true;

    const Files& files = Files::sharedInstance();
    const auto bytes = files.read(files.packageRoot() + kDatabaseFile);
    if (bytes && files.replace(path, *bytes)) return true;
    log::warn("cannot copy the packaged database to {}", path);
    return false;
}

}  // namespace

// All that belongs to one opening of the file. A fresh State is a closed database with empty
// caches.
struct QNDatabase::State {
    /// Null while the database is closed.
    Statement prepare(const char* sql) const { return connection ? sqlite::prepare(connection, sql) : nullptr; }

    // Stops at the first query that cannot be prepared and leaves the State partly filled, so both
    // callers discard it on false.
    bool prepareStandingQueries() {
        const std::pair<Statement&, const char*> queries[] = {
            {talent, kSql_selectTalent}, {pet, kSql_selectPet},         {exp, kSql_selectExp},
            {grow, kSql_selectGrow},     {starCoe, kSql_selectStarCoe}, {guide, kSql_selectGuide},
            {item, kSql_selectItem},     {fate, kSql_selectFate},       {nature, kSql_selectPetNature},
        };
        for (const auto& [statement, sql] : queries) {
            statement = prepare(sql);
            if (!statement) return false;
        }
        return true;
    }

    // Parses the whole list once and keeps it. If that fails, it serves an empty list and tries
    // again on the next call.
    const google::protobuf::RepeatedPtrField<ConfigData>& steps() {
        if (!petConfig) petConfig = firstRecord<PBPetConfig>(prepare(kSql_selectPetConfig));
        return (petConfig ? *petConfig : PBPetConfig::default_instance()).configs();
    }

    /// The end of `steps()` for the last step and for a stranger.
    auto stepAfter(const ConfigData* config) {
        const auto& all = steps();
        // Compares addresses, not contents: the step must be one that this State handed out, and
        // an equal copy is not found.
        const auto found = std::find_if(all.begin(), all.end(), [&](const auto& step) { return &step == config; });
        return found == all.end() ? found : std::next(found);
    }

    // Stays ahead of the statements: members are destroyed in reverse order, so the statements go
    // before the connection they were prepared on.
    sqlite::Connection connection;
    Statement talent, pet, exp, grow, starCoe, guide, item, fate, nature;

    // Keyed by talent id and level.
    Cache<std::pair<int, int>, QNSkillData> talents;
    Cache<int, ModelPet> pets;
    Cache<int, ModelItem> items;
    Cache<int, ModelFate> fates;
    Cache<int, ModelFetter> fetters;
    std::unique_ptr<ModelVip> vip;
    std::unique_ptr<PBPetConfig> petConfig;
};

// From here on m_state is never null, so the methods use it without a test, even while the
// database is closed.
QNDatabase::QNDatabase() : m_state(std::make_unique<State>()) {}

// Defined here because the unique_ptr needs the complete State to destroy it, and the header only
// declares it.
QNDatabase::~QNDatabase() = default;

bool QNDatabase::initSqlite() {
    // Closing comes first, so records handed out earlier are gone even if the opening then fails.
    destructSQL();
    const std::string path = Files::sharedInstance().writablePath() + kDatabaseFile;
    if (!installDatabase(path)) return false;

    m_state->connection = sqlite::openReadOnly(path);
    // Covers a failed opening as well: without a connection the first prepare gives null.
    if (!m_state->prepareStandingQueries()) destructSQL();
    return isDatabaseOpen();
}

bool QNDatabase::installDownload(std::string_view bytes) {
    const std::string path = Files::sharedInstance().writablePath() + kDatabaseFile;
    const std::string download = path + ".download";
    bool taken = false;
    {
        // This block ends before the rename, so that the candidate's connection to the download is
        // closed by then.
        PendingFile file(download);
        State candidate;
        // The file is opened only after both the write and the commit have succeeded.
        candidate.connection = file.write(bytes) && file.commit() ? sqlite::openReadOnly(download) : nullptr;
        taken = candidate.connection && candidate.prepareStandingQueries();
    }
    std::error_code error;
    if (taken) {
        // The connection in use is closed before its file is replaced.
        destructSQL();
        std::filesystem::rename(download, path, error);
        // If the rename fails, the old file is still in place, and the reopening below finds it.
        taken = !error;
    }
    if (!taken) std::filesystem::remove(download, error);
    // Runs for a refused download too, so every call ends the life of all cached records, whatever
    // it returns.
    if (!initSqlite()) log::warn("the database could not be opened again");
    return taken;
}

void QNDatabase::destructSQL() {
    // Every record pointer handed out so far dangles after this.
    m_state = std::make_unique<State>();
}

bool QNDatabase::isDatabaseOpen() const {
    return m_state->connection != nullptr;
}

const PBPetInfo* QNDatabase::selectPetInfo(int dataId, int quality) const {
    // The cache is keyed by the pet alone: one record carries the entries for its qualities, and
    // the loop below picks among them.
    const ModelPet* pet = cached(m_state->pets, dataId, [&] { return firstRecord<ModelPet>(m_state->pet, {dataId}); });
    if (!pet) return nullptr;
    for (const PBPetInfo& info : pet->infos()) {
        // With kAnyQuality the first entry listed wins.
        if (quality == kAnyQuality || quality == info.quality()) return &info;
    }
    return nullptr;
}

std::optional<QNPetNature> QNDatabase::selectPetNature(int natureId) const {
    Rows row(m_state->nature, {natureId});
    if (!row.next()) return std::nullopt;
    return QNPetNature{row.integer(kNatureId), row.text(kNatureName), row.text(kNatureDescription),
                       row.integer(kNatureRage)};
}

QNDatabase::Experience QNDatabase::selectExp(int level, int quality) const {
    Rows row(m_state->exp, {level, quality});
    // A missing row gives zeros, which the caller cannot tell from a row of zeros.
    return row.next() ? Experience{row.integer(0), row.integer(1)} : Experience{};
}

std::optional<QNDatabase::StarMultipliers> QNDatabase::selectEliteGrowPlus(int star, int growId) const {
    Rows row(m_state->starCoe, {star, growId});
    if (!row.next()) return std::nullopt;
    return StarMultipliers{row.real(kStarHp), row.real(kStarPowerAtk), row.real(kStarPowerDef), row.real(kStarMagicAtk),
                           row.real(kStarMagicDef)};
}

QNPetAttribute QNDatabase::selectGrowedAttri(int level, int quality, int growId, int star, bool recommend) const {
    // Without a growth row the pet comes back with its level, quality and growth id but no
    // computed attributes. Without a star row the grown values stay as they are.
    QNPetAttribute pet{.growId = growId, .quality = quality, .level = level};
    if (Rows row(m_state->grow, {star, growId}); row.next()) applyGrowth(row, recommend, pet);
    if (const auto multipliers = selectEliteGrowPlus(star, growId)) applyStar(*multipliers, pet);
    return pet;
}

// The level comes from the argument and not from the pet, so a caller can ask about a level other
// than the pet's own.
std::optional<QNPetAttribute> QNDatabase::selectGrowedAttri(int level, const protocol::PetData& pet) const {
    const PBPetInfo* info = selectPetInfo(pet.dataid(), pet.quality());
    if (!info) return std::nullopt;
    return selectGrowedAttri(level, pet.quality(), info->growid(), pet.star(), info->recommond());
}

const ConfigData* QNDatabase::selectPetConfig(int star, int quality) const {
    for (const ConfigData& step : m_state->steps()) {
        if (step.star() == star && step.quality() == quality) return &step;
    }
    return nullptr;
}

const ConfigData* QNDatabase::getNextStarConfig(const ConfigData* config) const {
    const auto next = m_state->stepAfter(config);
    // Null both after the last step and for a config that is not in the list.
    return next == m_state->steps().end() ? nullptr : &*next;
}

const ConfigData* QNDatabase::getNextQualityMaxStarConfig(const ConfigData* config) const {
    const auto end = m_state->steps().end();
    auto step = m_state->stepAfter(config);
    // A null config is found nowhere and leaves here too, before the code below reads through it.
    if (step == end) return nullptr;

    const ConfigData* reached = config;
    // Stops at the first step that is too high, so it relies on the list rising in quality. From
    // quality 2, star 3, with (2,4), (3,0), (3,1), (4,0) to follow, it ends on (3,1). If the very
    // next step is two qualities up, config itself is returned. The 64-bit sum keeps the + 1 from
    // overflowing.
    for (; step != end && step->quality() <= int64_t{config->quality()} + 1; ++step) reached = &*step;
    log::debug("orgCon [quality = {}, star = {}], retCon [quality = {}, star = {}]", config->quality(), config->star(),
               reached->quality(), reached->star());
    return reached;
}

int QNDatabase::getPetMaxLevel(int star, int quality) const {
    const ConfigData* config = selectPetConfig(star, quality);
    return config ? config->elevel() : kDefaultMaxLevel;
}

const QNSkillData* QNDatabase::selectTalentInfo(int talentId, int level) const {
    // Negative ids are turned away without a query.
    if (talentId < 0) return nullptr;
    return cached(m_state->talents, std::pair(talentId, level), [&] {
        Rows row(m_state->talent, {talentId, level});
        return row.next() ? readTalent(row) : nullptr;
    });
}

const ModelItem* QNDatabase::selectItemData(int itemId) const {
    if (itemId < 0) return nullptr;
    return cached(m_state->items, itemId, [&] { return firstRecord<ModelItem>(m_state->item, {itemId}); });
}

const ModelFate* QNDatabase::selectFateData(int fateId) const {
    if (fateId < 0) return nullptr;
    return cached(m_state->fates, fateId, [&] { return firstRecord<ModelFate>(m_state->fate, {fateId}); });
}

const ModelFetter* QNDatabase::selectFetterData(int seq) const {
    // Prepared inside the loader, so only a cache miss pays for it.
    return cached(m_state->fetters, seq,
                  [&] { return firstRecord<ModelFetter>(m_state->prepare(kSql_selectFetter), {seq}); });
}

const ModelVip* QNDatabase::selectVIPData() const {
    if (!m_state->vip) m_state->vip = firstRecord<ModelVip>(m_state->prepare(kSql_selectVip));
    return m_state->vip.get();
}

// The caller owns the message, which therefore outlives a closing of the database.
std::unique_ptr<ModelGuide> QNDatabase::selectGuideData(int guideId) const {
    return firstRecord<ModelGuide>(m_state->guide, {guideId});
}

std::unique_ptr<ModelPvpRule> QNDatabase::selectPvPPrizeData() const {
    return firstRecord<ModelPvpRule>(m_state->prepare(kSql_selectPvpRule));
}

std::unique_ptr<protocol::MsgBattleInit> QNDatabase::selectSimulateBattle(int battleId) const {
    return firstRecord<protocol::MsgBattleInit>(m_state->prepare(kSql_selectBattle), {battleId});
}

std::vector<std::string> QNDatabase::selectTips(int level) const {
    // Held in a local so that the statement outlives the rows read from it.
    const Statement statement = m_state->prepare(kSql_selectTips);
    std::vector<std::string> tips;
    for (Rows rows(statement, {level}); rows.next();) tips.push_back(rows.text(0));
    return tips;
}

std::optional<std::string> QNDatabase::selectFuncOpenDest(int functionId) const {
    const Statement statement = m_state->prepare(kSql_selectFunction);
    std::optional<std::string> last;
    // If several rows share the id, the last one read wins.
    for (Rows rows(statement, {functionId}); rows.next();) last = rows.text(0);
    return last;
}

std::map<int, protocol::PBPrizeData> QNDatabase::selectFeatsAward(int level) const {
    const Statement statement = m_state->prepare(kSql_selectFeats);
    std::map<int, protocol::PBPrizeData> awards;
    for (Rows rows(statement, {level, level}); rows.next();) {
        // A damaged prize is skipped and the others are kept. A later row with the same feats
        // replaces the earlier one.
        if (const auto prize = parse<protocol::PBPrizeData>(rows.bytes(1))) awards[rows.integer(0)] = *prize;
    }
    return awards;
}

}  // namespace qan
