#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Save.pb.h"
#include "game/Database.h"

namespace qan::server {

class GatedDisk;

/// The save: every account and role, in an SQLite file with a row each. In memory it holds only the rows of players
/// who are on, those of players who were on lately, within a budget, and those that a request is using; the others
/// are read when asked for, by the database's indexes. Changes made to the rows handed out are kept by `commit`, in
/// one transaction, or undone by `rollBack`, so that a request costs what it changes.
///
///     Account* account = file.accountNamed("user:ann");
///     if (!account) account = &file.addAccount("user:ann", key);
///     file.commit();
class SaveFile {
public:
    enum class Outcome { Unchanged, Saved, Failed };

    SaveFile();
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Reads the folder's save, if it has one, and keeps other servers out of it. Never opened, it lives in memory.
    /// Saves of the older formats are carried over into this one.
    bool open(const std::filesystem::path& folder, std::string& error);

    // Rows, null when there is none or it cannot be read. They stay valid until the next commit or rollback, and
    // those of players who are on for as long as they are.

    Account* account(int id);
    Account* accountNamed(const std::string& name);
    Account* accountWithKey(const std::string& loginKey);
    Role* role(int id);
    /// The same row, to read: a commit does not compare it with its saved bytes, unless `role` has handed it out too.
    const Role* roleToRead(int id);
    Role* roleOf(int accountId, std::int32_t world);
    /// A role of the world that goes by this name.
    Role* roleNamed(std::int32_t world, const std::string& name);

    /// Whether the world has a role of an account, saved.
    bool hasPlayersIn(std::int32_t world);
    /// The account's saved roles that keep replies under this serial or later.
    std::vector<int> rolesKeepingFrom(int accountId, std::int32_t serial);

    /// New rows, with their ids, names and keys set. Ids count from 1, and rows are never removed.
    Account& addAccount(const std::string& name, const std::string& loginKey);
    /// The role's snapshot carries its id.
    Role& addRole(int accountId, std::int32_t world);

    /// The rows of a player who comes on stay in memory until as many `goOff` calls; 0 is no row.
    void goOn(int accountId, int roleId);
    void goOff(int accountId, int roleId);
    /// Of the rows of players who are off; the latest to go off are kept.
    void setRecentBudget(std::size_t bytes) { m_recentBudget = bytes; }
    /// Forgets every row of players who are off, as after a start.
    void forgetRecent();
    /// The bytes of the rows that it holds, as they are saved.
    std::size_t heldBytes() const { return m_heldBytes; }

    /// Asked before every step that changes the disk; false fails that step, and the commit with it. Set before `open`.
    void setWriteGate(std::function<bool()> gate);

    /// Changes that cannot be written are undone. `beforeWriting`, if there are changes, may change the rows that it
    /// has handed out once more, and these are written in the same transaction.
    Outcome commit(const std::function<void()>& beforeWriting = {});
    /// From now on a commit is written but not synced: `syncCommits` puts every commit before it on the disk at once,
    /// so that the requests of a busy moment share one wait for the disk.
    void groupCommits();
    /// The commits written since then, counted.
    std::uint64_t commits() const { return *m_commits; }
    /// Of all methods, the only one for another thread, and one thread only: puts the commits written so far on the
    /// disk, and gives their count; nothing when the disk failed.
    std::optional<std::uint64_t> syncCommits();
    /// Whether a commit now would write anything.
    bool hasChanges() { return m_sharedChanged || !changes().empty(); }
    void rollBack();

    // The tables that roles share, changed in the transaction that the next commit ends, with the rows above, or undone
    // by the next rollback. WorldTables is their typed face.

    /// False when the statement failed; then the next commit fails too.
    bool sharedWrite(const char* statement, const std::vector<Database::Value>& values);
    bool sharedRead(const char* query, const std::vector<Database::Value>& values,
                    const std::function<void(const Database::Row&)>& visit);
    /// Of the latest row inserted, and the rows that the latest statement changed.
    std::int64_t lastSharedId() const;
    int sharedChanges() const;

private:
    enum class Table { Accounts, Roles };
    using Row = std::pair<Table, int>;

    struct Held {
        std::unique_ptr<google::protobuf::MessageLite> message;
        std::size_t bytes = 0;  ///< As it was last read or written.
        /// Those bytes, so that a request need not make them again to see later whether it changed the row. Lent to
        /// `m_before` while the row is watched.
        std::string saved;
        int on = 0;                                      ///< Players who are on with it.
        std::optional<std::list<Row>::iterator> recent;  ///< Its place among the rows of players gone off.
    };

    void hold(Row row, std::unique_ptr<google::protobuf::MessageLite> message, std::size_t bytes);
    void watch(Row row);
    void markRecent(Row row, Held& held);
    void trim();
    /// Reads the row if need be. A watched one is saved at the next commit if it has changed.
    google::protobuf::MessageLite* fetch(Row row, bool watched);
    /// A row found by a query of its id: among the new ones first, which the database has yet to see.
    google::protobuf::MessageLite* findBy(Table table,
                                          const std::function<bool(const google::protobuf::MessageLite&)>& fits,
                                          const char* query, const std::vector<Database::Value>& values);
    std::map<Row, std::string> changes();
    void giveBack(std::map<Row, std::string>& written);
    bool write(const std::map<Row, std::string>& changes);
    bool openDatabase(bool create);
    bool load(std::string& error);
    bool checkWhole(std::string& error);
    bool upgrade(std::string& error);
    bool nameRoles();
    bool carryOver(const std::filesystem::path& older, std::string& error);
    /// The database within the open transaction, begun if need be; null when it cannot be had.
    Database* shared();
    /// Ends a transaction that only read.
    void endShared();

    std::map<Row, Held> m_held;
    std::list<Row> m_recent;  ///< The rows of players gone off, the latest first.
    std::size_t m_recentBytes = 0;
    std::size_t m_recentBudget = 16 << 20;
    std::size_t m_heldBytes = 0;
    std::map<Row, std::string> m_before;  ///< The rows handed out since the last commit, as they were saved.
    std::vector<Row> m_new;               ///< Added since the last commit.
    int m_lastAccount = 0;
    int m_lastRole = 0;
    int m_savedAccounts = 0;  ///< The last ids that the database holds.
    int m_savedRoles = 0;
    bool m_hasTables = false;
    bool m_groupCommits = false;
    std::shared_ptr<std::atomic<std::uint64_t>> m_commits = std::make_shared<std::atomic<std::uint64_t>>(0);
    int m_log = -1;                ///< The write-ahead log, opened by `syncCommits` to sync it.
    bool m_tablesMade = false;     ///< By the open transaction.
    bool m_sharedChanged = false;  ///< A shared table, in the open transaction.
    bool m_sharedFailed = false;
    std::filesystem::path m_path;
    int m_folder = -1;
    std::function<bool()> m_writeGate;
    std::unique_ptr<GatedDisk> m_disk;
    std::unique_ptr<Database> m_database;  ///< Opened with the first write, if the folder had none.
};

}  // namespace qan::server
