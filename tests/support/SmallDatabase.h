#pragma once

#include <filesystem>
#include <string>

#include "support/Paths.h"

namespace google::protobuf {
class MessageLite;
}

namespace qan::test {

/// Adds a row to any database file, as `SmallDatabase::insert` does.
void insertRecord(const std::filesystem::path& database, const std::string& table, const std::string& columns,
                  const google::protobuf::MessageLite& record);

/// A package with nothing but a database, whose tables start empty, and a fresh writable path. `Files` is pointed at
/// both.
class SmallDatabase {
public:
    SmallDatabase();

    /// Changes the packaged file, which the game copies when it first opens the database.
    void run(const std::string& sql) const;
    /// Adds a row: the columns before the message, as SQL with a comma after each, and the message.
    void insert(const std::string& table, const std::string& columns,
                const google::protobuf::MessageLite& record) const;

    std::filesystem::path installedFile() const { return m_writable.path() / "data.db"; }

private:
    TempDir m_package;
    TempDir m_writable;
};

}  // namespace qan::test
