// The save on disk: carried over from the older format, and written a row at a time however many roles it holds.

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "Commands.h"
#include "PBAccountCenter.pb.h"
#include "PBNotify.pb.h"
#include "PBTrade.pb.h"
#include "game/Database.h"
#include "game/ReplyMemory.h"
#include "game/SaveFile.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
namespace fs = std::filesystem;

// Enough roles to make the save larger than 1 MiB, so that rewriting all of it would far exceed
// the 64 KiB allowed for one change.
constexpr int kRoles = 1000;

/// Bytes that this process has handed to the system to write, to files or else.
std::uint64_t bytesWritten() {
    // Linux keeps these counts as lines of a name and a number. The wchar line counts bytes handed
    // to write calls, whether or not they have reached the disk.
    std::ifstream counts("/proc/self/io");
    for (std::string name; counts >> name;) {
        std::uint64_t value = 0;
        counts >> value;
        if (name == "wchar:") return value;
    }
    throw std::runtime_error("the system does not count what is written");
}

/// Many accounts, each with a role made alike from `hero`, in the older format: one message in one file.
void writeOlderSave(const fs::path& file, const Snapshot& hero) {
    Save save;
    for (int id = 1; id <= kRoles; ++id) {
        Account& account = *save.add_accounts();
        account.set_id(id);
        account.set_name(fmt::format("user:u{}", id));
        account.set_login_key(fmt::format("key{}", id));
        account.add_worlds(kFreshWorld);
        Role& role = *save.add_roles();
        role.set_account_id(id);
        role.set_world(kFreshWorld);
        role.set_last_thing_id(1000);
        *role.mutable_snapshot() = hero;
        // The copy above brings the id and name of the hero with it, so both are set afterwards.
        // Otherwise all the roles would share them.
        role.mutable_snapshot()->set_id(id);
        role.mutable_snapshot()->set_name(fmt::format("R{}", id));
    }
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when the function returns.
    std::ofstream(file, std::ios::binary) << save.SerializeAsString();
}

using SaveTest = RulesFixture;

TEST_F(SaveTest, CarriesAnOlderSaveOverAndWritesOnlyWhatARequestChanges) {
    play();
    const Snapshot hero = this->hero();
    // The server has to let go of its database before the file is removed. With it gone, the older
    // save is the only source for the restart.
    server.reset();
    fs::remove(folder.path() / "worlds.db");
    writeOlderSave(folder.path() / "worlds.save", hero);
    restart();
    EXPECT_FALSE(fs::exists(folder.path() / "worlds.save"));
    EXPECT_TRUE(fs::exists(folder.path() / "worlds.save.old"));
    EXPECT_GT(fs::file_size(folder.path() / "worlds.db"), 1u << 20);

    logIntoAccount("u700");
    EXPECT_EQ(logIntoGame().playername(), "R700");
    EXPECT_EQ(logRoleIn("R700").get<Snapshot>(kPlayerLogin.reply).id(), 700);

    // Taken after the logins, which may write themselves, so that only the two requests below are
    // measured.
    const int steps = *diskSteps;
    EXPECT_EQ(client->ask(kVersionCheck).keys().size(), 1u);
    EXPECT_EQ(client->ask(kHeartbeat).keys().size(), 1u);
    EXPECT_EQ(*diskSteps, steps) << "a request that changes nothing writes nothing";

    // Counts what the whole process writes, so it is read right before the change to keep other
    // writing out of the difference.
    const std::uint64_t before = bytesWritten();
    change([](Player& player) { player.add(Purse::Money, 7); });
    EXPECT_GT(*diskSteps, steps);
    EXPECT_LT(bytesWritten() - before, 64u << 10) << "a change of one role writes little of the save";

    // After a restart the money can only come from the disk, which shows that the small write was
    // a complete one.
    restart();
    logIntoAccount("u700");
    logIntoGame();
    EXPECT_EQ(logRoleIn("R700").get<Snapshot>(kPlayerLogin.reply).money(), hero.money() + 7);
    logIntoAccount("u1");
    EXPECT_EQ(logIntoGame().playername(), "R1");
}

// The tables of the formats before, as they were made.
constexpr const char* kFirstFormat =
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, account BLOB NOT NULL);"
    "CREATE TABLE roles (id INTEGER PRIMARY KEY, role BLOB NOT NULL); PRAGMA user_version = 1;";
// Adds the name, login key, account and world as columns beside the bytes, with unique
// constraints, so inserted rows have to fill them.
constexpr const char* kSecondFormat =
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, login_key TEXT NOT NULL UNIQUE,"
    " account BLOB NOT NULL);"
    "CREATE TABLE roles (id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, world INTEGER NOT NULL,"
    " role BLOB NOT NULL, UNIQUE (account_id, world)); PRAGMA user_version = 2;";
// Adds last_serial with a default of 0, so an insert that names its columns works for both this
// format and the second.
constexpr const char* kThirdFormat =
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, login_key TEXT NOT NULL UNIQUE,"
    " account BLOB NOT NULL);"
    "CREATE TABLE roles (id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, world INTEGER NOT NULL,"
    " role BLOB NOT NULL, last_serial INTEGER NOT NULL DEFAULT 0, UNIQUE (account_id, world));"
    " PRAGMA user_version = 3;";

// A role of the second format may keep a reply of an earlier launch, which a new launch must not be given.
TEST_F(SaveTest, CarriesTheEarlierFormatsOverWithEverythingThatTheirRolesKept) {
    play();
    MsgPopulationBuyRequest purchase;
    purchase.set_confirm(true);
    const std::string bought = purchase.SerializeAsString();
    std::string accountBytes;
    std::string roleBytes;
    server.reset();
    {
        Database database(folder.path() / "worlds.db");
        database.forEach("SELECT account FROM accounts",
                         [&](const Database::Row& row) { accountBytes = row.bytes(0); });
        // The callback overwrites roleBytes for each row, so the query must leave out the roles
        // that belong to no account.
        database.forEach("SELECT role FROM roles WHERE account_id > 0",
                         [&](const Database::Row& row) { roleBytes = row.bytes(0); });
    }
    Account account;
    ASSERT_TRUE(account.ParseFromString(accountBytes));
    Role role;
    ASSERT_TRUE(role.ParseFromString(roleBytes));
    role.mutable_snapshot()->set_id(1);  // The first row of the older save.
    MsgPopulationBuyResponse stale;
    stale.set_populationbuy(99);
    // Plants a reply of 99 for serial 60 and these request bytes. The loop later sends that same
    // request under the same serial, so a server that still trusted the memory would answer 99.
    replyMemory::remember(role, {.key = kPopulationBuy, .serial = 60, .payload = bought},
                          {.key = kPopulationBuy.reply, .payload = stale.SerializeAsString()});
    const std::string roleRow = role.SerializeAsString();

    for (const char* format : {kFirstFormat, kSecondFormat, kThirdFormat}) {
        // Compares pointers, not text. That works because the loop's values are copied from these
        // very constants.
        const bool first = format == kFirstFormat;
        SCOPED_TRACE(first ? "the first format" : format == kSecondFormat ? "the second format" : "the third format");
        fs::remove(folder.path() / "worlds.db");
        {
            // The block closes this connection before the server starts and opens the same file.
            Database database(folder.path() / "worlds.db", Database::Access::Write);
            ASSERT_TRUE(database.execute(format));
            if (first) {
                ASSERT_TRUE(database.execute("INSERT INTO accounts VALUES (1, ?1)", {Database::Bytes{accountBytes}}));
                ASSERT_TRUE(database.execute("INSERT INTO roles VALUES (1, ?1)", {Database::Bytes{roleRow}}));
            } else {
                ASSERT_TRUE(database.execute("INSERT INTO accounts VALUES (1, ?1, ?2, ?3)",
                                             {std::string_view(account.name()), std::string_view(account.login_key()),
                                              Database::Bytes{accountBytes}}));
                ASSERT_TRUE(database.execute(
                    "INSERT INTO roles (id, account_id, world, role) VALUES (1, ?1, ?2, ?3)",
                    {std::int64_t{role.account_id()}, std::int64_t{role.world()}, Database::Bytes{roleRow}}));
                if (format == kThirdFormat) {
                    // Makes the row's serial agree with the reply remembered inside the role, as
                    // far as this format keeps one.
                    ASSERT_TRUE(database.execute("UPDATE roles SET last_serial = 60"));
                }
            }
        }
        restart();
        logIntoAccount();
        EXPECT_EQ(logIntoGame().playername(), "Ann");
        EXPECT_EQ(logRoleIn().replyTo(kPlayerLogin).name(), "Ann");
        // 5 instead of the planted 99 means that the purchase was really carried out, and the
        // second restart below checks that it was stored.
        EXPECT_EQ(client->askAs(60, kPopulationBuy, bought).replyTo(kPopulationBuy).populationbuy(), 5)
            << "a new launch counts anew";
        const int population = hero().population();
        restart();
        logIntoAccount();
        logIntoGame();
        EXPECT_EQ(logRoleIn().replyTo(kPlayerLogin).population(), population) << "and the purchase was saved";
        // The server is stopped before the file is read here, and before the next round removes
        // it.
        server.reset();
        Database database(folder.path() / "worlds.db");
        int version = 0;
        database.forEach("PRAGMA user_version", [&](const Database::Row& row) { version = row.integer(0); });
        EXPECT_EQ(version, 5);
        // Starts at -1, so a query that gave no row would not pass for a count.
        int timers = -1;
        database.forEach("SELECT count(*) FROM timers", [&](const Database::Row& row) { timers = row.integer(0); });
        EXPECT_GT(timers, 0) << "the tables that roles share are there, and the server players' turns in them";
        std::string name;
        database.forEach("SELECT name FROM roles WHERE id = 1", [&](const Database::Row& row) { name = row.bytes(0); });
        EXPECT_EQ(name, "Ann") << "each role's name is beside it";
    }

    // The fourth format had no names beside the roles: they are read from the roles, so that none is taken twice.
    {
        Database database(folder.path() / "worlds.db", Database::Access::Write);
        // The index goes first, because SQLite refuses to drop a column that an index still uses.
        // Setting the version to 4 makes the next start carry the file over again.
        ASSERT_TRUE(
            database.execute("DROP INDEX roles_by_name; ALTER TABLE roles DROP COLUMN name; PRAGMA user_version = 4;"));
    }
    restart();
    logIntoAccount("bob");
    logIntoGame();
    // Ann's name now exists only inside the role's bytes, so the refusal proves that the column
    // was filled from them.
    EXPECT_EQ(createRole("Ann").get<MsgNotify>(kNotifyPush).msg(), "This name is taken. Please choose another.");
    EXPECT_THAT(createRole("Bob").keys(), testing::ElementsAre("48,6"));
}

// Reads the file byte for byte. A file that cannot be opened gives an empty string, so callers
// check separately that it exists where that matters.
std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// As after a kill, the log holds acknowledged accounts that the database has not taken in yet. Without the database
// the log cannot be read back, and starting an empty world would throw it away at the first write.
TEST_F(SaveTest, RefusesALogWithoutItsDatabaseAndTouchesNeither) {
    for (int number = 0; number < 20; ++number) logIntoAccount(fmt::format("u{}", number));
    const fs::path database = folder.path() / "worlds.db";
    const fs::path log = folder.path() / "worlds.db-wal";
    ASSERT_GT(fs::file_size(log), 0u);
    // Copied while the server runs: when the last connection closes, SQLite normally merges the
    // log into the database and removes it.
    const std::string logged = contentsOf(log);
    server.reset();

    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "an empty database" : "no database");
        fs::remove(database);
        // Opening the stream is enough to create a file of no bytes.
        if (empty) std::ofstream{database};
        // Written anew in each round, so that both cases start from the same log.
        std::ofstream(log, std::ios::binary) << logged;
        std::string error;
        EXPECT_FALSE(LocalServer::start({.dataDir = folder.path()}, error));
        // The space after "worlds.db" matters: without it, the name of the log alone would satisfy
        // both checks.
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr("worlds.db-wal"), testing::HasSubstr("worlds.db ")));
        EXPECT_TRUE(contentsOf(log) == logged) << "the log was changed";
        EXPECT_EQ(fs::exists(database), empty);
        if (empty) {
            EXPECT_EQ(fs::file_size(database), 0u);
        }
    }
}

// As after a kill, the log holds the latest changes beside a database that holds the rest; then the database is cut.
// Nothing of a damaged save is written, merged or removed before the server refuses it and says why.
TEST_F(SaveTest, RefusesADamagedSaveBeforeWritingAndLeavesItAndItsLogAsTheyWere) {
    play();
    const Snapshot hero = this->hero();
    server.reset();
    const fs::path database = folder.path() / "worlds.db";
    const fs::path log = folder.path() / "worlds.db-wal";
    std::string error;
    {
        SaveFile file;
        ASSERT_TRUE(file.open(folder.path(), error)) << error;
        for (int number = 0; number < 200; ++number) {
            Account& account = file.addAccount(fmt::format("user:u{}", number), fmt::format("key{}", number));
            Role& role = file.addRole(account.id(), kFreshWorld);
            // addRole() gives the role its id, and the copy of the hero overwrites it, so it is
            // saved here and put back. All 200 roles would share one id otherwise.
            const int id = role.snapshot().id();
            *role.mutable_snapshot() = hero;
            role.mutable_snapshot()->set_id(id);
        }
        ASSERT_EQ(file.commit(), SaveFile::Outcome::Saved);
    }
    std::string saved;
    std::string logged;
    {
        SaveFile file;
        ASSERT_TRUE(file.open(folder.path(), error)) << error;
        file.addAccount("user:late", "late");
        ASSERT_EQ(file.commit(), SaveFile::Outcome::Saved);
        // Both files are read while the save is still open, so the late account is in the log and
        // not yet merged. Closing at the end of the block changes them, which is why each round
        // below writes these copies back.
        saved = contentsOf(database);
        logged = contentsOf(log);
    }
    // Makes sure that both cuts really remove something and that there is a log to lose.
    ASSERT_GT(saved.size(), 100'000u);
    ASSERT_FALSE(logged.empty());

    // One cut leaves the beginning of the file readable and loses the later half, the other leaves
    // hardly anything. Both must be found before the log is merged.
    for (const std::size_t size : {saved.size() / 2, std::size_t{100}}) {
        SCOPED_TRACE(fmt::format("cut to {} bytes", size));
        std::ofstream(database, std::ios::binary | std::ios::trunc) << saved.substr(0, size);
        std::ofstream(log, std::ios::binary | std::ios::trunc) << logged;
        EXPECT_FALSE(LocalServer::start({.dataDir = folder.path()}, error));
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr("worlds.db "), testing::HasSubstr("damaged")));
        EXPECT_TRUE(contentsOf(database) == saved.substr(0, size)) << "the save was changed";
        ASSERT_TRUE(fs::exists(log)) << "the log was removed";
        EXPECT_TRUE(contentsOf(log) == logged) << "the log was changed";
        // SQLite creates this file when it opens a database with a log for normal use, so its
        // absence shows that the refused start left no trace beside the save.
        EXPECT_FALSE(fs::exists(folder.path() / "worlds.db-shm"));
    }
}

}  // namespace
}  // namespace qan::test
