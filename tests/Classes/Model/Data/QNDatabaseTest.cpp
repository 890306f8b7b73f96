/*
 * Checks how QNDatabase installs the packaged file, opens it and reads records from it. initSqlite
 * copies the package's file into the writable folder and later prefers that copy, so rows go into
 * m_file before the first call. Selectors answer with null, zeros or an empty result when a row or
 * the whole database is missing. installDownload replaces the installed copy, and keeps the one in
 * use if the new bytes do not open.
 */
#include "Data/QNDatabase.h"

#include <gmock/gmock.h>

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "ModelGuide.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBPrize.pb.h"
#include "io/Files.h"
#include "support/SmallDatabase.h"

namespace qan {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Key;
using testing::Optional;

class DatabaseTest : public testing::Test {
protected:
    // Declared before the database, so it is built first and is still there when the database is
    // destroyed.
    test::SmallDatabase m_file;
    QNDatabase m_database;
};

TEST_F(DatabaseTest, CopiesThePackagedFileOnceAndThenPrefersTheCopy) {
    m_file.run("INSERT INTO ExpData VALUES (2, 1, 30, 40)");
    std::ofstream{m_file.installedFile()};  // An empty file is no copy.
    ASSERT_TRUE(m_database.initSqlite());

    // Changes the packaged file alone, so the 30 read below must come from the installed copy.
    m_file.run("UPDATE ExpData SET exp = 99");
    ASSERT_TRUE(m_database.initSqlite());
    EXPECT_THAT(m_database.selectExp(2, 1), FieldsAre(30, 40));
    EXPECT_THAT(m_database.selectExp(1, 2), FieldsAre(0, 0));
}

TEST_F(DatabaseTest, AFailedCopyLeavesNothingAndIsTriedAgain) {
    int failures = 0;
    // Each round lets one more step succeed than the round before. Once failingStep lies past the
    // last step, initSqlite succeeds and the loop ends; the limit of 20 stops it if that never
    // happens.
    for (int failingStep = 0; failingStep < 20 && !m_database.isDatabaseOpen(); ++failingStep) {
        // The count lives in the lambda and starts at 0 each round, so the gate refuses exactly
        // the step whose number is failingStep.
        Files::sharedInstance().setWriteGate([failingStep, step = 0]() mutable { return step++ != failingStep; });
        if (m_database.initSqlite()) continue;
        ++failures;
        EXPECT_TRUE(std::filesystem::is_empty(m_file.installedFile().parent_path())) << "step " << failingStep;
    }
    // At least two different steps must have been made to fail, or the loop has shown little.
    EXPECT_GT(failures, 1);
    EXPECT_TRUE(m_database.isDatabaseOpen());
}

TEST_F(DatabaseTest, RefusesAnUnusableFileAndThenFindsNothing) {
    m_file.insert("Item", "1,", model::ModelItem());
    // A database without this table is refused as a whole, so the item inserted above is not found
    // either.
    m_file.run("DROP TABLE Natures");
    EXPECT_FALSE(m_database.initSqlite());
    EXPECT_EQ(m_database.selectItemData(1), nullptr);

    // The file is not empty, so it is taken for the installed copy, yet it does not open as a
    // database.
    std::ofstream(m_file.installedFile()) << std::string(4096, 'x');
    EXPECT_FALSE(m_database.initSqlite());
    EXPECT_EQ(m_database.selectTalentInfo(1, 1), nullptr);
    // Without a database the highest level falls back to 99.
    EXPECT_EQ(m_database.getPetMaxLevel(1, 0), 99);
    EXPECT_TRUE(m_database.selectTips(1).empty());
}

TEST_F(DatabaseTest, CachesRecordsUntilItIsClosedAndSkipsDamagedOnes) {
    model::ModelPet pet;
    pet.add_infos()->set_quality(protocol::QUALITY_BLUE);
    pet.add_infos()->set_quality(protocol::QUALITY_PURPLE);
    m_file.insert("PetInfo", "7,", pet);
    // A record with no fields set still counts as found, unlike id 1, which has no row.
    m_file.insert("Guide", "2,", model::ModelGuide());
    // These bytes do not parse as an item, so the row exists but reads as missing.
    m_file.run("INSERT INTO Item VALUES (1, x'1a0541')");
    ASSERT_TRUE(m_database.initSqlite());

    // kAnyQuality gives the pet's first record, here the one of quality 2. Asking for quality 2
    // must return the same pointer, which shows that both calls read one cached record.
    const model::PBPetInfo* first = m_database.selectPetInfo(7, QNDatabase::kAnyQuality);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_database.selectPetInfo(7, 0), nullptr);
    EXPECT_EQ(m_database.selectPetInfo(7, 2), first);
    EXPECT_EQ(m_database.selectPetInfo(7, 3)->quality(), 3);
    EXPECT_EQ(m_database.selectGuideData(1), nullptr);
    EXPECT_NE(m_database.selectGuideData(2), nullptr);
    EXPECT_EQ(m_database.selectItemData(1), nullptr);

    // Closing drops the cache too, so a pet found a moment ago is no longer there.
    m_database.destructSQL();
    EXPECT_EQ(m_database.selectPetInfo(7, 2), nullptr);
}

TEST_F(DatabaseTest, ReadsTalentsAndNaturesByPosition) {
    m_file.run(R"(
        INSERT INTO Talent VALUES (5, 'Zap', 1, 0, 4, 5, 6, 70, 8, 'base', NULL, 'sum', 12, 13, 1, 258),
                                  (6, NULL, 0, 1, 4, 5, 6, 70, 8, 'base', 'own', '', 12, 13, 0, 6);
        INSERT INTO TalentDetail VALUES (5, 1, 'one'), (5, 2, 'two'), (6, 1, NULL);
        INSERT INTO Natures VALUES (3, 'Sly', 'Elsewhere', 8))");
    ASSERT_TRUE(m_database.initSqlite());

    EXPECT_EQ(m_database.selectTalentInfo(5, 1)->description, "one");
    // The last column's 258 comes back as 2, its low byte. The eleventh column is NULL, so 'base'
    // from the tenth is used; talent 6 has 'own' there and gets that.
    EXPECT_THAT(*m_database.selectTalentInfo(5, 2),
                FieldsAre(5, 2, 13, 2, "Zap", "sum", "two", true, false, true, 70, 12, "base"));
    // NULL text reads as an empty string, for the name as well as the description.
    EXPECT_THAT(*m_database.selectTalentInfo(6, 1),
                FieldsAre(6, 1, 13, 6, "", "", "", false, true, false, 70, 12, "own"));
    // Talent 6 has no TalentDetail row for level 2, and a talent without its level is not
    // returned.
    EXPECT_EQ(m_database.selectTalentInfo(6, 2), nullptr);
    EXPECT_THAT(m_database.selectPetNature(3), Optional(FieldsAre(3, "Sly", "Elsewhere", 8)));
}

TEST_F(DatabaseTest, GrowsAttributesAndTruncatesAfterEachFactor) {
    m_file.run(R"(
        INSERT INTO GrowData VALUES (1, 0, 1, '', 0.5, 0.25, 11, 1, 20, 2, 30, 3, 40, 4),
                                    (1, 1, 2, '', 0.5, 0.25, 11, 1, 20, 2, 30, 3, 40, 4),
                                    (1, 2, 3, '', 1e99, 0, 11, 1, 20, 2, 0, 0, -40, 0);
        INSERT INTO StarCoe VALUES (1, 2, 2, 3, 4, 10, 0.5))");
    ASSERT_TRUE(m_database.initSqlite());
    const auto grown = [&](int quality, int star, bool recommend) {
        const QNPetAttribute pet = m_database.selectGrowedAttri(10, quality, 1, star, recommend);
        return std::vector{pet.powerAtk, pet.magicAtk, pet.powerDef, pet.magicDef, pet.hp};
    };

    // Each value is a base plus ten levels of growth: 11 + 10 * 1 = 21, 20 + 10 * 2 = 40.
    EXPECT_THAT(grown(0, 1, false), ElementsAre(21, 0, 40, 60, 80));
    // 21 * 1.25 = 26.25 is cut to 26, and 26 * 1.5 = 39. The other order would give 31 and then
    // 38, so the order of the factors matters.
    EXPECT_THAT(grown(4, 1, true), ElementsAre(39, 0, 75, 112, 150));
    // 21 * 1.5 = 31.5 is cut to 31 before the star's factor of 10 makes it 310. Cutting once at
    // the end would give 315.
    EXPECT_THAT(grown(5, 2, true), ElementsAre(0, 310, 240, 45, 240));
    // The factor of 1e99 goes far past an int in both directions, and the results stop at its
    // limits.
    EXPECT_THAT(grown(0, 3, true), ElementsAre(0, 0, INT_MAX, 0, INT_MIN));
    // There is no growth row for star 4, which gives zeros and not an error.
    EXPECT_THAT(grown(0, 4, true), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(DatabaseTest, WalksTheStepsOfEvolution) {
    model::PBPetConfig table;
    for (const int quality : {0, 0, 1, 1, 3, 3}) {
        model::ConfigData& step = *table.add_configs();
        // add_configs has already grown the table, so the stars run from 1 to 6.
        step.set_star(table.configs_size());
        step.set_quality(quality);
    }
    m_file.insert("PetConfig", "", table);
    ASSERT_TRUE(m_database.initSqlite());
    const auto step = [&](int star) { return m_database.selectPetConfig(star, table.configs(star - 1).quality()); };

    EXPECT_EQ(m_database.getNextStarConfig(step(2))->star(), 3);
    EXPECT_EQ(m_database.getNextQualityMaxStarConfig(step(1))->star(), 4);
    // Quality 2 has no steps, so from quality 1 the answer is that quality's own last star, 4.
    // Step 5 is in the highest quality and likewise gets its last star, 6.
    EXPECT_EQ(m_database.getNextQualityMaxStarConfig(step(4))->star(), 4);
    EXPECT_EQ(m_database.getNextQualityMaxStarConfig(step(5))->star(), 6);
    // Nothing follows any of these: the last step, a step that equals the database's first but is
    // not its own object, and null, since no step has star 1 at quality 1.
    for (const model::ConfigData* end : {step(6), &table.configs(0), m_database.selectPetConfig(1, 1)}) {
        EXPECT_EQ(m_database.getNextStarConfig(end), nullptr);
        EXPECT_EQ(m_database.getNextQualityMaxStarConfig(end), nullptr);
    }
}

TEST_F(DatabaseTest, SelectsByLevelAndSurvivesMissingSideTables) {
    // The small database has none of these tables until they are created here. The one for VIP
    // data stays missing, and its selector returns null.
    m_file.run(R"(
        CREATE TABLE Tip (level INTEGER, tip);
        INSERT INTO Tip VALUES (2, 'early'), (10, 'now'), (11, 'late');
        CREATE TABLE GameFunction (id INTEGER, instCondition);
        INSERT INTO GameFunction VALUES (4, 'first'), (4, 'last');
        CREATE TABLE FeatsAward (minLvl INTEGER, maxLvl INTEGER, feats, protoBytes);
        INSERT INTO FeatsAward VALUES (1, 9, 100, x''), (2, 10, 200, x''), (10, 20, 300, x''), (11, 20, 400, x''))");
    ASSERT_TRUE(m_database.initSqlite());

    EXPECT_THAT(m_database.selectTips(10), ElementsAre("early", "now"));
    // Both ends of a range belong to it: 2 to 10 and 10 to 20 hold level 10, while 1 to 9 and 11
    // to 20 do not.
    EXPECT_THAT(m_database.selectFeatsAward(10), ElementsAre(Key(200), Key(300)));
    // Of two rows with the same id, the later one counts.
    EXPECT_EQ(m_database.selectFuncOpenDest(4), "last");
    EXPECT_EQ(m_database.selectFuncOpenDest(5), std::nullopt);
    EXPECT_EQ(m_database.selectVIPData(), nullptr);
}

TEST_F(DatabaseTest, ADownloadReplacesTheDatabaseOnlyWhenItOpensAsOne) {
    m_file.run("INSERT INTO ExpData VALUES (2, 1, 30, 40)");
    ASSERT_TRUE(m_database.initSqlite());
    const auto bytesOf = [](const std::filesystem::path& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    };
    // The next version, made from the one in use.
    const std::filesystem::path next = m_file.installedFile().parent_path() / "next.db";
    std::filesystem::copy_file(m_file.installedFile(), next);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(next.c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection, "UPDATE ExpData SET exp = 99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
    const std::string good = bytesOf(next);
    // The folder must hold the database alone again, or the count at the end would be 2.
    std::filesystem::remove(next);

    // An error page, a file cut in half and an empty download.
    for (const std::string& bad :
         {std::string("<html>Not found</html>"), good.substr(0, good.size() / 2), std::string()}) {
        EXPECT_FALSE(m_database.installDownload(bad));
        EXPECT_TRUE(m_database.isDatabaseOpen());
        EXPECT_THAT(m_database.selectExp(2, 1), FieldsAre(30, 40)) << "the database in use stays";
    }
    EXPECT_TRUE(m_database.installDownload(good));
    // The new rows are read at once, without another call of initSqlite.
    EXPECT_THAT(m_database.selectExp(2, 1), FieldsAre(99, 40));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_file.installedFile().parent_path()), {}), 1)
        << "nothing is left beside the database";
}

}  // namespace
}  // namespace qan
