/*
 * Builds a real SQLite file in a temporary package and points `Files` at it. Each change goes
 * through `runSql`, which opens the file, creating it the first time, and closes it again, so no
 * connection stays open between calls.
 */
#include "support/SmallDatabase.h"

#include <fmt/core.h>
#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "io/Files.h"

namespace qan::test {
namespace {

void runSql(const std::filesystem::path& database, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    // The setting holds for one connection only, so it is sent each time. It skips waiting for the
    // disk, which costs durability in a power cut and nothing that a temporary file needs.
    const std::string unsynced = "PRAGMA synchronous = OFF;" + sql;
    // Execution stops at the first failing statement, which fails the test without ending it. The
    // message belongs to the connection, so it is read before the close.
    EXPECT_EQ(sqlite3_exec(connection, unsynced.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

}  // namespace

void insertRecord(const std::filesystem::path& database, const std::string& table, const std::string& columns,
                  const google::protobuf::MessageLite& record) {
    std::string hex;
    // Two digits a byte, so 10 becomes "0a"; `unsigned char` keeps bytes above 127 from turning
    // negative.
    for (const unsigned char byte : record.SerializeAsString()) hex += fmt::format("{:02x}", byte);
    // Columns "7," and the bytes 08 07 give VALUES (7, x'0807'). Values go by position, so they
    // must match the table's columns in number and order; a table with the message alone takes
    // empty `columns`.
    runSql(database, fmt::format("INSERT INTO {} VALUES ({} x'{}')", table, columns, hex));
}

SmallDatabase::SmallDatabase() {
    Files::sharedInstance().setPackageRoot(m_package.path());
    Files::sharedInstance().setWritablePath(m_writable.path());
    // A column without a type stores a value as given, so the messages stay blobs.
    run(R"(
        CREATE TABLE Talent (id INTEGER, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15);
        CREATE TABLE TalentDetail (talentId INTEGER, level INTEGER, c18);
        CREATE TABLE GrowData (growId INTEGER, c1, star INTEGER, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13);
        CREATE TABLE StarCoe (growId INTEGER, star INTEGER, c2, c3, c4, c5, c6);
        CREATE TABLE ExpData (level INTEGER, quality INTEGER, exp, expTotal);
        CREATE TABLE Natures (id INTEGER, c1, c2, c3);
        CREATE TABLE PetInfo (id INTEGER, protoBytes);
        CREATE TABLE PetConfig (protoBytes);
        CREATE TABLE Guide (id INTEGER, protoBytes);
        CREATE TABLE Item (id INTEGER, protoBytes);
        CREATE TABLE Fate (id INTEGER, protoBytes);)");
}

void SmallDatabase::run(const std::string& sql) const {
    runSql(m_package.path() / "data.db", sql);
}

void SmallDatabase::insert(const std::string& table, const std::string& columns,
                           const google::protobuf::MessageLite& record) const {
    insertRecord(m_package.path() / "data.db", table, columns, record);
}

}  // namespace qan::test
