// Follows every reference between the package's rows, and from them to its pictures.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Data/QNDatabase.h"
#include "Data/Sqlite.h"
#include "ModelFate.pb.h"
#include "ModelFetter.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "ModelVip.pb.h"
#include "PBPrize.pb.h"
#include "Resources/AssetLoader.h"
#include "SModelPvp.pb.h"
#include "io/Files.h"
#include "support/Paths.h"

namespace qan {
namespace {

// Opens the package's own database through QNDatabase. The writable path is a temporary folder, so
// no copy that was installed before can be read in its place.
class PackagedDataTest : public testing::Test {
protected:
    // Both paths have to be set before initSqlite, which needs the packaged file and a place for
    // its copy. A failed ASSERT here keeps the test body from running on a closed database.
    void SetUp() override {
        Files::sharedInstance().setPackageRoot(test::packageDir());
        Files::sharedInstance().setWritablePath(m_writable.path());
        ASSERT_TRUE(m_database.initSqlite());
    }

    // Lists the first column of a query on the packaged file, over a connection of its own. The
    // ids thus come from the rows themselves and not from the selectors that are checked with
    // them.
    static std::vector<int> numbers(const char* sql) {
        const sqlite::Connection connection = sqlite::openReadOnly(test::packageDir() / kDatabaseFile);
        const sqlite::Statement statement = sqlite::prepare(connection, sql);
        std::vector<int> found;
        for (sqlite::Rows rows(statement, {}); rows.next();) found.push_back(rows.integer(0));
        // An empty list would let the caller's loop pass without checking anything.
        EXPECT_FALSE(found.empty()) << sql;
        return found;
    }

    // Joins stem and number: "peticon/peticon" and 7 give "peticon/peticon7.png".
    static void expectPicture(const char* stem, int id) { expectPicture(fmt::format("{}{}.png", stem, id)); }
    /// A file of its own, or a frame of a sheet.
    static void expectPicture(const std::string& name) {
        EXPECT_TRUE(Files::sharedInstance().exists(name) || !AssetLoader::getInstance().getTexturePlist(name).empty())
            << name;
    }

    // Checks one pet at one step, then what the following step needs. It returns early at the
    // pet's last star, since no further step has to exist for it.
    void expectWholePet(int id, const model::ConfigData& step, const model::PBPetInfo& info) {
        SCOPED_TRACE(fmt::format("pet {} at quality {}", id, step.quality()));
        expectPicture("peticon/peticon", info.ccbid());
        expectPicture("petimage/petImage", info.ccbid());
        EXPECT_GT(m_database.selectGrowedAttri(1, step.quality(), info.growid(), step.star(), false).hp, 0);
        EXPECT_GT(m_database.selectExp(step.elevel(), step.quality()).expTotal, 0);
        // A negative id means that the pet has no nature, so nothing is looked up.
        EXPECT_TRUE(info.natureid() < 0 || m_database.selectPetNature(info.natureid()));
        if (step.star() >= info.starmax()) return;

        const model::ConfigData* next = m_database.getNextStarConfig(&step);
        // The ASSERT leaves just this helper, before next is dereferenced; the caller's loop goes
        // on.
        ASSERT_NE(next, nullptr);
        // The next step may raise the quality, and the pet needs a record there too.
        EXPECT_TRUE(m_database.selectPetInfo(id, next->quality()));
        EXPECT_TRUE(m_database.selectPetInfo(step.ebookid(), QNDatabase::kAnyQuality));
    }

    test::TempDir m_writable;
    QNDatabase m_database;
};

TEST_F(PackagedDataTest, EveryPetCanBeShownGrownAndEvolved) {
    const model::ConfigData* first = m_database.selectPetConfig(1, 0);
    for (const int id : numbers("SELECT id FROM PetInfo")) {
        ASSERT_TRUE(first && m_database.selectPetInfo(id, first->quality())) << id;
        // After the first step, a quality for which the pet has no record is passed over here.
        // expectWholePet reports the gap if the step before it still lets the pet rise.
        for (const auto* step = first; step; step = m_database.getNextStarConfig(step)) {
            if (const auto* info = m_database.selectPetInfo(id, step->quality())) expectWholePet(id, *step, *info);
        }
    }
    // UNION drops duplicates, so a talent shared by several pets is looked up once. A negative id
    // stands for no talent.
    for (const int id : numbers("SELECT talentId FROM PetInfo UNION SELECT passiveId FROM PetInfo")) {
        EXPECT_TRUE(id < 0 || m_database.selectTalentInfo(id, 1)) << id;
    }
}

TEST_F(PackagedDataTest, EveryTalentHasItsLevelsAndPictures) {
    for (const int id : numbers("SELECT id FROM Talent")) {
        const QNSkillData* talent = m_database.selectTalentInfo(id, 1);
        ASSERT_NE(talent, nullptr) << id;
        // Level 1 and the last level are looked up; a gap between them would not show here.
        EXPECT_TRUE(m_database.selectTalentInfo(id, talent->maxLevel)) << id;
        EXPECT_EQ(talent->iconId, id);
        expectPicture("icon/skill/skillicon", id);
        expectPicture(talent->getBallEffect());
    }
}

TEST_F(PackagedDataTest, EveryItemAndFateHasAPictureOfItsOwn) {
    for (const int id : numbers("SELECT id FROM Item")) {
        const model::ModelItem* item = m_database.selectItemData(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->iconid(), id);
        expectPicture("icon/item/itemImage_", id);
        // A drawing must name an existing item that it is for; other types pass without a look at
        // that field.
        EXPECT_TRUE(item->type() != model::ITEM_TYPE_DRAWING || m_database.selectItemData(item->syntheticrefequipid()));
    }
    for (const int id : numbers("SELECT id FROM Fate")) {
        EXPECT_EQ(m_database.selectFateData(id)->iconid(), id);
        expectPicture("icon/item/itemImage_", id);
        // Items and fates share the itemImage_ pictures, and a prize names either by a bare id, so
        // an id in both tables would be ambiguous.
        EXPECT_EQ(m_database.selectItemData(id), nullptr) << id;
    }
}

TEST_F(PackagedDataTest, BondsGiftsAndPrizesNameWhatExists) {
    // The rows are merely counted. Bonds are then asked for by number from 0, so with 3 rows the
    // numbers 0, 1 and 2 must answer.
    const auto bonds = std::ssize(numbers("SELECT seq FROM Fetter"));
    for (int seq = 0; seq < bonds; ++seq) {
        const model::ModelFetter* bond = m_database.selectFetterData(seq);
        ASSERT_NE(bond, nullptr) << seq;
        for (const int id : bond->pets()) EXPECT_TRUE(m_database.selectPetInfo(id, 0)) << id;
        for (const auto& buff : bond->buffs()) EXPECT_TRUE(m_database.selectTalentInfo(buff.value(), 1)) << seq;
    }

    ASSERT_NE(m_database.selectVIPData(), nullptr);
    for (const model::VipInfo& vip : m_database.selectVIPData()->vips()) {
        for (const int id : vip.giftitemids()) EXPECT_TRUE(m_database.selectItemData(id)) << id;
    }

    for (const int level : numbers("SELECT DISTINCT minLvl FROM FeatsAward")) {
        for (const auto& [feats, prize] : m_database.selectFeatsAward(level)) {
            // The id may name an item, a fate or a pet, and a pet must exist at the prize's
            // quality. A prize without an id passes, as it names nothing.
            const int id = prize.dataid();
            const bool known = m_database.selectItemData(id) || m_database.selectFateData(id) ||
                               m_database.selectPetInfo(id, prize.quality());
            EXPECT_TRUE(known || !prize.has_dataid()) << feats;
        }
    }
    EXPECT_GT(m_database.selectPvPPrizeData()->rules_size(), 1);
}

}  // namespace
}  // namespace qan
