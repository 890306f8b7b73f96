#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Save.pb.h"

namespace qan::server {

class Database;
class GatedDisk;

/// The save: every account and role, in memory and in an SQLite file, one row each. Changes made to `save()` are kept
/// by `commit`, in one transaction, or undone by `rollBack`. So that a request costs what it changes, only some rows
/// are looked at: those handed out by `account` and `role`, those named to `mayChange`, and new ones.
class SaveFile {
public:
    enum class Outcome { Unchanged, Saved, Failed };

    SaveFile();
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Reads the folder's save, if it has one, and keeps other servers out of it. Never opened, it lives in memory.
    /// A save in the older format, one message in one file, is carried over into the new one.
    bool open(const std::filesystem::path& folder, std::string& error);

    /// For finding rows and adding them. A change to an older row is kept only if that row was named below.
    Save& save() { return m_save; }
    /// Ids count from 1, and rows are never removed.
    Account& account(int id);
    Role& role(int id);
    /// Changes to these rows, 0 for none, are kept from now on until the next commit or rollback.
    void mayChange(int accountId, int roleId);

    /// Asked before every step that changes the disk; false fails that step, and the commit with it. Set before `open`.
    void setWriteGate(std::function<bool()> gate);

    /// Changes that cannot be written are undone.
    Outcome commit();
    void rollBack();

private:
    enum class Table { Accounts, Roles };
    using Row = std::pair<Table, int>;

    const google::protobuf::MessageLite& rowOf(Row row) const;
    void watch(Row row);
    bool write(const std::map<Row, std::string>& changes);
    bool carryOver(const std::filesystem::path& older, std::string& error);
    bool load(std::string& error);

    Save m_save;
    int m_savedAccounts = 0;
    int m_savedRoles = 0;
    std::map<Row, std::string> m_before;  ///< The watched rows as they were saved.
    bool m_hasTables = false;
    std::filesystem::path m_path;
    int m_folder = -1;
    std::function<bool()> m_writeGate;
    std::unique_ptr<GatedDisk> m_disk;
    std::unique_ptr<Database> m_database;  ///< Opened with the first write, if the folder had none.
};

}  // namespace qan::server
