/*
 * Holds accounts and roles in memory as parsed messages and keeps them in a SQLite database. A
 * lookup loads a row when it is wanted and watches it; `commit` serialises the watched rows again
 * and writes those whose bytes differ, together with the new rows. Statements on the shared tables
 * run at once, inside the transaction that `commit` ends, so they are kept or rolled back with the
 * rows. `open` comes first for a save on disk; without it the database lives in memory. Rows of
 * players who are off stay held within a budget of bytes.
 */
#include "game/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "PrivateFolders.h"
#include "game/Database.h"
#include "game/GatedDisk.h"
#include "game/ReadFile.h"

namespace qan::server {
namespace {

using google::protobuf::MessageLite;

constexpr const char* kFileName = "worlds.db";
/// SQLite's write-ahead log beside it.
constexpr const char* kLogName = "worlds.db-wal";
/// The older save: the whole of it in one message.
constexpr const char* kOlderFileName = "worlds.save";
constexpr const char* kCarriedOverName = "worlds.save.old";
/// 1 had only the ids beside the messages, and was read whole; 2 lacked the roles' last serials; 3 had no tables that
/// roles share; 4 had no names beside the roles.
constexpr int kFormat = 5;

// Nothing else opens the file, so the lock is kept from the start and the log needs no shared memory. Every commit
// reaches the disk before it returns, unless commits are grouped, when `sync` puts them there.
constexpr const char* kSettings =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
// A commit then no longer waits for the disk: a power cut may cost the latest ones, until
// `syncCommits` has returned a count that includes them.
constexpr const char* kGroupedSettings = "PRAGMA synchronous = NORMAL;";
// What the server looks rows up by has an index of its own.
constexpr const char* kRoleTables =
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, login_key TEXT NOT NULL UNIQUE,"
    " account BLOB NOT NULL);"
    "CREATE TABLE roles (id INTEGER PRIMARY KEY, account_id INTEGER NOT NULL, world INTEGER NOT NULL,"
    " role BLOB NOT NULL, last_serial INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL DEFAULT '',"
    " UNIQUE (account_id, world));"
    "CREATE INDEX roles_by_name ON roles (world, name);";
// What roles share; the rules keep their own messages in the blobs. Times are seconds since the epoch.
constexpr const char* kWorldTables =
    "CREATE TABLE chat_lines (world INTEGER NOT NULL, channel INTEGER NOT NULL, serial INTEGER NOT NULL,"
    " sender_id INTEGER NOT NULL, sent_at INTEGER NOT NULL, line BLOB NOT NULL, PRIMARY KEY (world, channel, serial));"
    "CREATE TABLE mail (id INTEGER PRIMARY KEY, role_id INTEGER NOT NULL, sent_at INTEGER NOT NULL,"
    " is_read INTEGER NOT NULL DEFAULT 0, is_prize INTEGER NOT NULL DEFAULT 0, mail BLOB NOT NULL);"
    "CREATE INDEX mail_of_role ON mail (role_id, id);"
    "CREATE TABLE bosses (id INTEGER PRIMARY KEY, world INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " hit_points INTEGER NOT NULL, finder_id INTEGER NOT NULL, escapes_at INTEGER NOT NULL, boss BLOB NOT NULL);"
    "CREATE INDEX bosses_of_world ON bosses (world, escapes_at);"
    "CREATE TABLE boss_damage (boss_id INTEGER NOT NULL, role_id INTEGER NOT NULL, damage INTEGER NOT NULL,"
    " PRIMARY KEY (boss_id, role_id));"
    "CREATE TABLE arena_ranks (world INTEGER NOT NULL, rank INTEGER NOT NULL, role_id INTEGER NOT NULL UNIQUE,"
    " PRIMARY KEY (world, rank));"
    "CREATE TABLE escorts (role_id INTEGER PRIMARY KEY, world INTEGER NOT NULL, ends_at INTEGER NOT NULL,"
    " escort BLOB NOT NULL);"
    "CREATE INDEX escorts_of_world ON escorts (world, ends_at);"
    "CREATE TABLE exchange_codes_taken (code TEXT NOT NULL, role_id INTEGER NOT NULL, taken_at INTEGER NOT NULL,"
    " PRIMARY KEY (code, role_id));"
    "CREATE TABLE timers (id INTEGER PRIMARY KEY, due INTEGER NOT NULL, kind INTEGER NOT NULL,"
    " subject INTEGER NOT NULL, world INTEGER NOT NULL);"
    "CREATE INDEX timers_by_due ON timers (due, id);"
    "CREATE INDEX timers_of_subject ON timers (kind, subject);";
// The number must equal `kFormat`, which `load` compares it with. It is set inside the transaction
// that makes the tables, so both arrive together or not at all.
constexpr const char* kSetFormat = "PRAGMA user_version = 5;";
// A role of format 2 may keep replies under any serial.
constexpr const char* kAddLastSerials = "ALTER TABLE roles ADD COLUMN last_serial INTEGER NOT NULL DEFAULT 2147483647;";
// The empty default is needed to add a NOT NULL column to a table that has rows; `nameRoles` then
// fills in the names.
constexpr const char* kAddNames =
    "ALTER TABLE roles ADD COLUMN name TEXT NOT NULL DEFAULT ''; CREATE INDEX roles_by_name ON roles (world, name);";
constexpr const char* kNameRole = "UPDATE roles SET name = ?2 WHERE id = ?1";
// Not "OR REPLACE", which would delete another row that had the same name or key.
constexpr const char* kPutAccount =
    "INSERT INTO accounts (id, name, login_key, account) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO UPDATE SET"
    " name = excluded.name, login_key = excluded.login_key, account = excluded.account";
// Account, world, serial and name repeat what the blob holds, so that queries need not parse it.
// They must be set from the same message as the blob.
constexpr const char* kPutRole =
    "INSERT INTO roles (id, account_id, world, role, last_serial, name) VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT"
    " (id) DO UPDATE SET account_id = excluded.account_id, world = excluded.world, role = excluded.role,"
    " last_serial = excluded.last_serial, name = excluded.name";
// Roles with an account id of 0 or less do not count as players.
constexpr const char* kPlayersIn = "SELECT 1 FROM roles WHERE world = ?1 AND account_id > 0 LIMIT 1";
constexpr const char* kRolesKeepingFrom = "SELECT id FROM roles WHERE account_id = ?1 AND last_serial >= ?2";
constexpr const char* kAccountById = "SELECT account FROM accounts WHERE id = ?1";
constexpr const char* kRoleById = "SELECT role FROM roles WHERE id = ?1";
constexpr const char* kAccountByName = "SELECT id FROM accounts WHERE name = ?1";
constexpr const char* kAccountByKey = "SELECT id FROM accounts WHERE login_key = ?1";
constexpr const char* kRoleOfAccount = "SELECT id FROM roles WHERE account_id = ?1 AND world = ?2";
constexpr const char* kRoleNamed = "SELECT id FROM roles WHERE world = ?1 AND name = ?2 LIMIT 1";
constexpr const char* kLastIds = "SELECT (SELECT max(id) FROM accounts), (SELECT max(id) FROM roles)";
// Frees the two names for the tables of this format, while the old rows stay readable for
// `upgrade`.
constexpr const char* kSetOlderTablesAside =
    "ALTER TABLE accounts RENAME TO accounts_1; ALTER TABLE roles RENAME TO roles_1;";
constexpr const char* kDropOlderTables = "DROP TABLE accounts_1; DROP TABLE roles_1;";

/// Every table of this format, and the format's number.
const char* allTables() {
    // Static, so that the pointer returned stays good after the call.
    static const std::string tables = std::string(kRoleTables) + kWorldTables + kSetFormat;
    return tables.c_str();
}

/// The same message gives the same bytes, whatever order its maps hold.
std::string bytesOf(const MessageLite& message) {
    std::string bytes;
    {
        // The streams hand over their last bytes when they are destroyed, so this block must end
        // before `bytes` is returned.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        // `changes` compares these bytes with the saved ones; map entries in a chance order would
        // make an untouched row look changed.
        coded.SetSerializationDeterministic(true);
        message.SerializeToCodedStream(&coded);
    }
    return bytes;
}

/// Of the replies that the role keeps, or knows it has forgotten; 0 for none.
std::int64_t lastSerialOf(const Role& role) {
    // With 40 forgotten and replies kept under 41 and 43, this gives 43.
    std::int64_t last = role.forgotten_through();
    for (const RememberedReply& reply : role.replies()) last = std::max<std::int64_t>(last, reply.serial());
    return last;
}

// The table named in a `Row` decides the type of its message, and the casts in this class rely on
// that.
std::unique_ptr<MessageLite> emptyRow(bool account) {
    if (account) return std::make_unique<Account>();
    return std::make_unique<Role>();
}

}  // namespace

SaveFile::SaveFile() = default;

SaveFile::~SaveFile() {
    // Closed, the database syncs what is still to be synced.
    m_database.reset();  // Before the disk that it writes on.
    if (m_log >= 0) ::close(m_log);
    // The lock on the folder goes with this descriptor, so another server gets in only after the
    // database is closed.
    if (m_folder >= 0) ::close(m_folder);
}

// The order matters: the lock comes before anything is read, the check for a log without its save
// before SQLite can touch the log, and the newer save before the older one. On false, `error`
// holds the reason.
bool SaveFile::open(const std::filesystem::path& folder, std::string& error) {
    std::error_code ignored;
    // A failure here shows in the next step, when the folder cannot be opened.
    makePrivateFolders(folder, ignored);
    m_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0 || ::access(folder.c_str(), W_OK) != 0) {
        error = "cannot write to " + folder.string();
        return false;
    }
    // Does not wait for the other server to stop, but fails at once. The lock belongs to the open
    // descriptor, so the system lets go of it even when the server is killed.
    if (::flock(m_folder, LOCK_EX | LOCK_NB) != 0) {
        error = "another server is using " + folder.string();
        return false;
    }

    m_path = folder / kFileName;
    // Commits that a kill left in the log are read back through the database. Without it SQLite would start an empty
    // one and throw the log away at the first write.
    const std::filesystem::path log = folder / kLogName;
    // A missing file counts as empty; asked directly, `file_size` would report its error as the
    // largest number there is.
    const auto sizeOf = [&](const std::filesystem::path& file) {
        return std::filesystem::exists(file, ignored) ? std::filesystem::file_size(file, ignored) : 0;
    };
    if (sizeOf(log) > 0 && sizeOf(m_path) == 0) {
        error = fmt::format(
            "the save's log {} holds changes, but the save {} is missing or empty: put it back, or move "
            "the log away to start afresh",
            log.string(), m_path.string());
        return false;
    }
    // No save at all is not an error: the file is made at the first write.
    if (std::filesystem::exists(m_path, ignored) && !load(error)) return false;
    const std::filesystem::path older = folder / kOlderFileName;
    if (std::filesystem::exists(older, ignored)) {
        // A save that holds rows has already taken the older one over, before the older one could be put aside.
        if (m_lastAccount == 0 && !carryOver(older, error)) return false;
        // Should the rename fail once accounts have been carried over, the next start finds them
        // in the new save and just tries the rename again.
        std::filesystem::rename(older, folder / kCarriedOverName, ignored);
    }
    // What a crash left half done is mended above, unhindered, as the disk would let it be.
    if (m_disk) m_disk->arm();
    return true;
}

// `create` is for the first write, when there may be no file yet; `load` passes false, since it
// has found one. On failure there is no `m_database`, except in memory.
bool SaveFile::openDatabase(bool create) {
    if (m_path.empty()) {
        m_database = std::make_unique<Database>(":memory:", Database::Access::Write);
        return m_database->isSound();
    }
    if (create) {
        // SQLite gives its own files the rights of this one.
        const int file = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) return false;
        ::close(file);
    }
    m_database = std::make_unique<Database>(m_path, Database::Access::Write, m_disk ? m_disk->name() : nullptr);
    if (m_database->execute(kSettings) && (!m_groupCommits || m_database->execute(kGroupedSettings))) return true;
    // Left in place, a database without its settings would be used by the next write; without one,
    // that write tries to open it again.
    m_database.reset();
    return false;
}

// Checks the save, carries an older format over, and reads the highest ids. The general reason is
// put into `error` at the start, and a step that knows a better one replaces it.
bool SaveFile::load(std::string& error) {
    // Starting afresh would overwrite progress that may still be rescued.
    error = "cannot read the save " + m_path.string();
    if (!checkWhole(error)) return false;
    if (!openDatabase(false)) return false;
    int format = -1;
    m_database->forEach("PRAGMA user_version", [&](const Database::Row& row) { format = row.integer(0); });
    if (!m_database->isSound()) return false;
    // Cut off before its first commit ended.
    if (format == 0) return true;
    // `format` stays 1 after the upgrade, so the block below passes such a save over: `upgrade`
    // has made the present tables already. A save of format 2 takes all the steps there, one of 3
    // skips the serials, and one of 4 gets only the names and the number.
    if (format == 1 && !upgrade(error)) return false;
    // In one transaction, so that a crash leaves the older format whole.
    if (format >= 2 && format < kFormat &&
        !(m_database->execute("BEGIN") && (format >= 3 || m_database->execute(kAddLastSerials)) &&
          (format >= 4 || m_database->execute(kWorldTables)) && nameRoles() && m_database->execute(kSetFormat) &&
          m_database->execute("COMMIT"))) {
        // SQLite ends the transaction by itself after some errors, and a ROLLBACK would then fail;
        // hence the question first.
        if (m_database->isInTransaction()) m_database->execute("ROLLBACK");
        error = "cannot carry the save " + m_path.string() + " over into the new format";
        return false;
    }
    if (format > kFormat) {
        error = "the save " + m_path.string() + " is of a newer format";
        return false;
    }
    // New ids go on from the highest: after 7 comes 8. The saved pair is what `rollBack` returns
    // to.
    m_database->forEach(kLastIds, [&](const Database::Row& row) {
        m_lastAccount = m_savedAccounts = row.integer(0);
        m_lastRole = m_savedRoles = row.integer(1);
    });
    // Until this is true, lookups and shared reads do not query the database, as its tables may
    // not exist.
    m_hasTables = m_database->isSound();
    return m_hasTables;
}

/// Before anything is written: a damaged save is left as it is, and its log too, for whoever mends it.
bool SaveFile::checkWhole(std::string& error) {
    // A connection of its own, closed when the function returns, so that `load` can then open the
    // file under its exclusive lock.
    Database database(m_path, Database::Access::Write);
    database.keepLogOnClose(true);
    // Held alone, the log is read without a file of shared memory beside it.
    database.execute("PRAGMA locking_mode = EXCLUSIVE");
    const std::optional<std::string> damage = database.damage();
    if (damage) {
        error =
            fmt::format("the save {} is damaged ({}): put back a copy of it, or move it and {} away to start afresh",
                        m_path.string(), *damage, kLogName);
    }
    return !damage;
}

/// In one transaction, so that a crash leaves the older format whole. Rows must be numbered from 1 without gaps, and
/// parse.
bool SaveFile::upgrade(std::string& error) {
    Database& database = *m_database;
    // `done` is carried through the whole function. After the first failure the visits below go on
    // to the last row, but write nothing more.
    bool done = database.execute("BEGIN") && database.execute(kSetOlderTablesAside) && database.execute(allTables());
    int accounts = 0;
    database.forEach("SELECT id, account FROM accounts_1 ORDER BY id", [&](const Database::Row& row) {
        Account account;
        const std::string bytes = row.bytes(1);
        // Ids 1, 2, 4 fail at the third row, where the count is 3. The bytes are stored as they
        // were read; the message is parsed to check it and to fill the columns beside it.
        done = done && row.integer(0) == ++accounts && account.ParseFromString(bytes) &&
               database.execute(kPutAccount, {std::int64_t{accounts}, std::string_view(account.name()),
                                              std::string_view(account.login_key()), Database::Bytes{bytes}});
    });
    int roles = 0;
    database.forEach("SELECT id, role FROM roles_1 ORDER BY id", [&](const Database::Row& row) {
        Role role;
        const std::string bytes = row.bytes(1);
        done = done && row.integer(0) == ++roles && role.ParseFromString(bytes) &&
               database.execute(kPutRole,
                                {std::int64_t{roles}, std::int64_t{role.account_id()}, std::int64_t{role.world()},
                                 Database::Bytes{bytes}, lastSerialOf(role), std::string_view(role.snapshot().name())});
    });
    // The rows read must be known to be complete before the old tables go: a read cut short would
    // look to the counts like a shorter table.
    done = done && database.isSound() && database.execute(kDropOlderTables) && database.execute("COMMIT");
    if (!done && database.isInTransaction()) database.execute("ROLLBACK");
    if (!done) error = "cannot carry the save " + m_path.string() + " over into the new format";
    return done;
}

/// Within the transaction of the carrying over: each role's name beside it, read from the role.
bool SaveFile::nameRoles() {
    Database& database = *m_database;
    if (!database.execute(kAddNames)) return false;
    // Collected first, so that no row is updated while the query is still walking the same table.
    std::vector<std::pair<std::int64_t, std::string>> names;
    bool parsed = true;
    database.forEach("SELECT id, role FROM roles", [&](const Database::Row& row) {
        Role role;
        parsed = parsed && role.ParseFromString(row.bytes(1));
        names.emplace_back(row.integer(0), role.snapshot().name());
    });
    bool named = parsed && database.isSound();
    for (const auto& [id, name] : names) named = named && database.execute(kNameRole, {id, std::string_view(name)});
    return named;
}

// Reads the whole older save, holds its rows as new ones and commits them together. The older file
// itself is not touched here.
bool SaveFile::carryOver(const std::filesystem::path& older, std::string& error) {
    const std::optional<std::string> bytes = readFile(older);
    Save save;
    if (!bytes || !save.ParseFromString(*bytes)) {
        error = "cannot read the save " + older.string();
        return false;
    }
    for (int id = 1; id <= save.accounts_size(); ++id) {
        // An id is a place in the older save's list, counted from 1. The size is given as 0
        // because `commit` adds the real one when it has written the row.
        hold({Table::Accounts, id}, std::make_unique<Account>(std::move(*save.mutable_accounts(id - 1))), 0);
        m_new.push_back({Table::Accounts, id});
    }
    for (int id = 1; id <= save.roles_size(); ++id) {
        hold({Table::Roles, id}, std::make_unique<Role>(std::move(*save.mutable_roles(id - 1))), 0);
        m_new.push_back({Table::Roles, id});
    }
    // Set before the commit, which copies both into the saved pair.
    m_lastAccount = save.accounts_size();
    m_lastRole = save.roles_size();
    // An older save without rows comes back as Unchanged, which is no failure.
    if (commit() == Outcome::Failed) {
        error = "cannot carry the save " + older.string() + " over into " + m_path.string();
        return false;
    }
    return true;
}

// Call this before `open`, which gives the disk to the database and arms it at the end. The
// database writes on the disk, so the disk must not be replaced while the database is open.
void SaveFile::setWriteGate(std::function<bool()> gate) {
    m_disk = gate ? std::make_unique<GatedDisk>(std::move(gate)) : nullptr;
}

// The row must not be held already: its size is added to the total, and no earlier size is taken
// off.
void SaveFile::hold(Row row, std::unique_ptr<MessageLite> message, std::size_t bytes) {
    Held& held = m_held[row];
    held.message = std::move(message);
    held.bytes = bytes;
    m_heldBytes += bytes;
}

// Gives null for a row that does not exist or does not parse. The message belongs to `m_held`, so
// the pointer lasts until `trim` or `rollBack` drops the row. With `watched`, the next commit
// looks for changes in it.
MessageLite* SaveFile::fetch(Row row, bool watched) {
    if (const auto found = m_held.find(row); found != m_held.end()) {
        if (watched) watch(row);
        return found->second.message.get();
    }
    // An id of 0 stands for no row, and is answered without a query.
    if (!m_hasTables || row.second < 1) return nullptr;
    std::optional<std::string> bytes;
    m_database->forEach(row.first == Table::Accounts ? kAccountById : kRoleById, {std::int64_t{row.second}},
                        [&](const Database::Row& found) { bytes = found.bytes(0); });
    if (!bytes) return nullptr;
    std::unique_ptr<MessageLite> message = emptyRow(row.first == Table::Accounts);
    if (!message->ParseFromString(*bytes)) {
        spdlog::error("server: row {} of the save's {} is damaged", row.second,
                      row.first == Table::Accounts ? "accounts" : "roles");
        return nullptr;
    }
    hold(row, std::move(message), bytes->size());
    Held& held = m_held.at(row);
    // Listed as recent from the start, since nobody is on yet; `goOn` takes the row off the list
    // again.
    markRecent(row, held);
    // Must follow `hold`, which needs the size, and come before `watch`, which lends these bytes
    // out.
    held.saved = std::move(*bytes);
    if (watched) watch(row);
    return held.message.get();
}

void SaveFile::watch(Row row) {
    // A second watch would lend the string that the first has emptied, and lose the state to
    // return to. A new row has no earlier state: it is written whatever its bytes are.
    if (m_before.contains(row) || std::ranges::count(m_new, row) > 0) return;
    // Lent until the commit or the rollback, which give it back.
    m_before.emplace(row, std::move(m_held.at(row).saved));
}

Account* SaveFile::account(int id) {
    return static_cast<Account*>(fetch({Table::Accounts, id}, true));
}

Role* SaveFile::role(int id) {
    return static_cast<Role*>(fetch({Table::Roles, id}, true));
}

// The row is not watched: a change made to it would not be written, and it may be dropped at the
// next trim. Use `role` for changes.
const Role* SaveFile::roleToRead(int id) {
    return static_cast<const Role*>(fetch({Table::Roles, id}, false));
}

// Looks through the rows added since the last commit first, as the database does not know them
// yet. Saved rows are found by their columns as last written, then fetched, so that the caller
// gets the message in memory with its latest changes.
MessageLite* SaveFile::findBy(Table table, const std::function<bool(const MessageLite&)>& fits, const char* query,
                              const std::vector<Database::Value>& values) {
    for (const Row& row : m_new) {
        MessageLite& message = *m_held.at(row).message;
        // The table must be compared first, because `fits` casts the message without asking its
        // type.
        if (row.first == table && fits(message)) return &message;
    }
    if (!m_hasTables) return nullptr;
    std::optional<int> id;
    m_database->forEach(query, values, [&](const Database::Row& found) { id = found.integer(0); });
    if (!id) return nullptr;
    return fetch({table, *id}, true);
}

Account* SaveFile::accountNamed(const std::string& name) {
    const auto fits = [&](const MessageLite& row) { return static_cast<const Account&>(row).name() == name; };
    return static_cast<Account*>(findBy(Table::Accounts, fits, kAccountByName, {std::string_view(name)}));
}

Account* SaveFile::accountWithKey(const std::string& loginKey) {
    const auto fits = [&](const MessageLite& row) { return static_cast<const Account&>(row).login_key() == loginKey; };
    return static_cast<Account*>(findBy(Table::Accounts, fits, kAccountByKey, {std::string_view(loginKey)}));
}

// At most one saved role fits, as the table allows one for an account in a world.
Role* SaveFile::roleOf(int accountId, std::int32_t world) {
    const auto fits = [&](const MessageLite& row) {
        const auto& role = static_cast<const Role&>(row);
        return role.account_id() == accountId && role.world() == world;
    };
    return static_cast<Role*>(
        findBy(Table::Roles, fits, kRoleOfAccount, {std::int64_t{accountId}, std::int64_t{world}}));
}

// The index does not make names unique; when several saved roles share one, the query picks one of
// them.
Role* SaveFile::roleNamed(std::int32_t world, const std::string& name) {
    const auto fits = [&](const MessageLite& row) {
        const auto& role = static_cast<const Role&>(row);
        return role.world() == world && role.snapshot().name() == name;
    };
    return static_cast<Role*>(findBy(Table::Roles, fits, kRoleNamed, {std::int64_t{world}, std::string_view(name)}));
}

// Goes by what is saved; a role added since the last commit does not count.
bool SaveFile::hasPlayersIn(std::int32_t world) {
    bool found = false;
    if (m_hasTables)
        m_database->forEach(kPlayersIn, {std::int64_t{world}}, [&](const Database::Row&) { found = true; });
    return found;
}

// Goes by the serials last saved. Roles carried over from format 2 have the highest serial
// possible, so they are listed for whatever serial is asked, until they are written again.
std::vector<int> SaveFile::rolesKeepingFrom(int accountId, std::int32_t serial) {
    std::vector<int> ids;
    if (m_hasTables) {
        m_database->forEach(kRolesKeepingFrom, {std::int64_t{accountId}, std::int64_t{serial}},
                            [&](const Database::Row& row) { ids.push_back(row.integer(0)); });
    }
    return ids;
}

Account& SaveFile::addAccount(const std::string& name, const std::string& loginKey) {
    auto account = std::make_unique<Account>();
    account->set_id(++m_lastAccount);
    account->set_name(name);
    account->set_login_key(loginKey);
    // Taken before the pointer is handed over; the message itself does not move, so the reference
    // stays good.
    Account& added = *account;
    hold({Table::Accounts, added.id()}, std::move(account), 0);
    m_new.push_back({Table::Accounts, added.id()});
    return added;
}

Role& SaveFile::addRole(int accountId, std::int32_t world) {
    auto role = std::make_unique<Role>();
    role->set_account_id(accountId);
    role->set_world(world);
    // A role has its id in its snapshot, and the row must be held under the same number.
    role->mutable_snapshot()->set_id(++m_lastRole);
    Role& added = *role;
    hold({Table::Roles, m_lastRole}, std::move(role), 0);
    m_new.push_back({Table::Roles, m_lastRole});
    return added;
}

// Counts how often a row is on. While the count is above 0 the row is not on the recent list, so
// `trim` cannot drop it. Each call needs its `goOff` with the same ids.
void SaveFile::goOn(int accountId, int roleId) {
    for (const Row& row : {Row{Table::Accounts, accountId}, Row{Table::Roles, roleId}}) {
        if (row.second == 0 || !fetch(row, false)) continue;
        Held& held = m_held.at(row);
        ++held.on;
        if (held.recent) {
            // Uses the size that was added when the row was listed, which `commit` keeps up to
            // date.
            m_recentBytes -= held.bytes;
            m_recent.erase(*held.recent);
            held.recent.reset();
        }
    }
}

void SaveFile::goOff(int accountId, int roleId) {
    for (const Row& row : {Row{Table::Accounts, accountId}, Row{Table::Roles, roleId}}) {
        const auto found = m_held.find(row);
        // A row that is not held, or was not on, is passed over, so that the count cannot fall
        // below 0.
        if (found == m_held.end() || found->second.on == 0) continue;
        // With one account on twice, the first call leaves 1 and the second puts the row on the
        // recent list.
        if (--found->second.on == 0) markRecent(row, found->second);
    }
    trim();
}

void SaveFile::markRecent(Row row, Held& held) {
    // A row already listed keeps its place, even when it has been fetched again.
    if (held.on > 0 || held.recent) return;
    m_recent.push_front(row);
    held.recent = m_recent.begin();
    m_recentBytes += held.bytes;
}

// A budget of 0 for one trim drops every recent row that no request is using; then the former
// budget returns.
void SaveFile::forgetRecent() {
    const std::size_t budget = std::exchange(m_recentBudget, 0);
    trim();
    m_recentBudget = budget;
}

/// Forgets the rows of the players who went off longest ago, but none that a request is using.
void SaveFile::trim() {
    // Walks from the oldest at the back; `last` stands just behind the next candidate. With a
    // budget of 100 and sizes 60, 50 and 40 from newest to oldest, 40 and 50 go, and 60 stays.
    for (auto last = m_recent.end(); m_recentBytes > m_recentBudget && last != m_recent.begin();) {
        const Row row = *--last;
        // Watched and new rows hold changes not yet written, and callers may still have pointers
        // to them.
        if (m_before.contains(row) || std::ranges::count(m_new, row) > 0) continue;
        const Held& held = m_held.at(row);
        m_recentBytes -= held.bytes;
        m_heldBytes -= held.bytes;
        m_held.erase(row);
        last = m_recent.erase(last);
    }
}

std::map<SaveFile::Row, std::string> SaveFile::changes() {
    std::map<Row, std::string> changes;
    for (const auto& [row, before] : m_before) {
        std::string bytes = bytesOf(*m_held.at(row).message);
        if (bytes != before) changes.emplace(row, std::move(bytes));
    }
    // `watch` leaves new rows out of `m_before`, so no row is met twice.
    for (const Row& row : m_new) changes.emplace(row, bytesOf(*m_held.at(row).message));
    return changes;
}

// Ends the request's transaction in one of three ways: saved, unchanged or failed. A failure also
// returns the messages in memory to their saved state, so memory and disk agree again.
SaveFile::Outcome SaveFile::commit(const std::function<void()>& beforeWriting) {
    std::map<Row, std::string> changes = this->changes();
    // One failed statement on the shared tables fails the whole commit, even when no row has
    // changed.
    if (m_sharedFailed) {
        spdlog::warn("server: cannot write the save {}", m_path.empty() ? "in memory" : m_path.string());
        rollBack();
        return Outcome::Failed;
    }
    if (changes.empty() && !m_sharedChanged) {
        // Shared reads may have begun a transaction, which must not stay open for the next
        // request.
        endShared();
        giveBack(changes);
        trim();
        return Outcome::Unchanged;
    }
    // Called only when there is something to save. It may change rows itself, so the changes are
    // collected again; if a shared statement fails in it, `write` refuses.
    if (beforeWriting) {
        beforeWriting();
        changes = this->changes();
    }
    if (!write(changes)) {
        spdlog::warn("server: cannot write the save {}", m_path.empty() ? "in memory" : m_path.string());
        rollBack();
        return Outcome::Failed;
    }
    for (const auto& [row, bytes] : changes) {
        Held& held = m_held.at(row);
        // Unsigned sums wrap around, so this also works for a row that shrinks: from 100 to 80
        // bytes the total falls by 20.
        m_heldBytes += bytes.size() - held.bytes;
        if (held.recent) m_recentBytes += bytes.size() - held.bytes;
        held.bytes = bytes.size();
        // Must follow the new size, which it adds to the recent total. This is how a new row gets
        // on the list.
        markRecent(row, held);
    }
    // Empties the strings in `changes`, so their sizes have to be taken before.
    giveBack(changes);
    m_new.clear();
    if (m_groupCommits) ++*m_commits;
    m_savedAccounts = m_lastAccount;
    m_savedRoles = m_lastRole;
    trim();
    return Outcome::Saved;
}

// Works before or after the database is opened: an open one is switched here, a later one by
// `openDatabase`.
void SaveFile::groupCommits() {
    m_groupCommits = true;
    if (m_database) m_database->execute(kGroupedSettings);
}

std::optional<std::uint64_t> SaveFile::syncCommits() {
    // Counted before, so that the sync holds every commit counted.
    const std::uint64_t written = *m_commits;
    // In memory there is nothing to sync, so the commits count as done.
    if (m_path.empty()) return written;
    if (m_disk && !m_disk->mayWrite()) return std::nullopt;
    // A commit in the log has put it there, and the log stays as long as the database is open.
    if (m_log < 0) m_log = ::open((m_path.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    // On failure no count is returned, so the commits must not be taken as being on the disk.
    if (m_log < 0 || ::fdatasync(m_log) != 0) return std::nullopt;
    return written;
}

// Begins the transaction at the first shared statement and joins it at later ones. Gives null
// after a failure, until the transaction has been ended by a commit or rollback.
Database* SaveFile::shared() {
    if (m_sharedFailed || (!m_database && !openDatabase(true))) return nullptr;
    Database& database = *m_database;
    if (!database.isInTransaction() && !database.execute("BEGIN")) return nullptr;
    if (!m_hasTables && !m_tablesMade) {
        if (!database.execute(allTables())) return nullptr;
        // The tables exist only inside this transaction so far; `m_hasTables` waits for the
        // COMMIT.
        m_tablesMade = true;
    }
    return &database;
}

bool SaveFile::sharedWrite(const char* statement, const std::vector<Database::Value>& values) {
    Database* database = shared();
    const bool done = database && database->execute(statement, values);
    // Both flags stay set through later statements, so a success cannot hide an earlier failure
    // from `commit`.
    m_sharedChanged = m_sharedChanged || done;
    m_sharedFailed = m_sharedFailed || !done;
    return done;
}

bool SaveFile::sharedRead(const char* query, const std::vector<Database::Value>& values,
                          const std::function<void(const Database::Row&)>& visit) {
    // A save that has no tables yet has no rows either, and a read makes none.
    if (!m_hasTables && !m_tablesMade) return true;
    // Reads use the same transaction as the writes, and so see what the request itself has
    // written.
    Database* database = shared();
    const bool done = database && database->forEach(query, values, visit);
    m_sharedFailed = m_sharedFailed || !done;
    return done;
}

std::int64_t SaveFile::lastSharedId() const {
    return m_database ? m_database->lastId() : 0;
}

int SaveFile::sharedChanges() const {
    return m_database ? m_database->changes() : 0;
}

void SaveFile::endShared() {
    if (m_database && m_database->isInTransaction()) m_database->execute("ROLLBACK");
    // Tables made in this transaction went with the rollback, so the next use has to make them
    // again.
    m_tablesMade = false;
    m_sharedChanged = m_sharedFailed = false;
}

/// Each row watched keeps its bytes as saved: the new ones of those written, the old ones of the others.
void SaveFile::giveBack(std::map<Row, std::string>& written) {
    // Moves the bytes out of `written`, whose rows stay in the map for the test below.
    for (auto& [row, bytes] : written) m_held.at(row).saved = std::move(bytes);
    for (auto& [row, before] : m_before) {
        if (!written.contains(row)) m_held.at(row).saved = std::move(before);
    }
    m_before.clear();
}

void SaveFile::rollBack() {
    endShared();
    for (auto& [row, before] : m_before) {
        Held& held = m_held.at(row);
        // Parsing clears the message and fills the same object, so pointers to the row stay good,
        // though pointers to parts inside it do not.
        held.message->ParseFromString(before);
        held.saved = std::move(before);
    }
    m_before.clear();
    // New rows have no saved state to return to and are dropped, so references from `addAccount`
    // and `addRole` end here.
    for (const Row& row : m_new) {
        Held& held = m_held.at(row);
        if (held.recent) {
            m_recentBytes -= held.bytes;
            m_recent.erase(*held.recent);
        }
        m_heldBytes -= held.bytes;
        m_held.erase(row);
    }
    m_new.clear();
    // The ids handed out are free again: with 7 saved and 8 and 9 added, the next one is 8 once
    // more.
    m_lastAccount = m_savedAccounts;
    m_lastRole = m_savedRoles;
    // Last, because the rows just released may now be dropped.
    trim();
}

// Writes rows and shared statements in one transaction. `written` turns false at the first failure
// and keeps the later statements from running; the messages in memory are left for `commit` to
// roll back.
bool SaveFile::write(const std::map<Row, std::string>& changes) {
    if (!m_database && !openDatabase(true)) return false;
    Database& database = *m_database;
    // Statements on the shared tables may have begun the transaction already.
    bool written = !m_sharedFailed && (database.isInTransaction() || database.execute("BEGIN")) &&
                   (m_hasTables || m_tablesMade || database.execute(allTables()));
    for (const auto& [row, bytes] : changes) {
        const MessageLite& message = *m_held.at(row).message;
        if (row.first == Table::Accounts) {
            const auto& account = static_cast<const Account&>(message);
            written = written &&
                      database.execute(kPutAccount, {std::int64_t{row.second}, std::string_view(account.name()),
                                                     std::string_view(account.login_key()), Database::Bytes{bytes}});
        } else {
            const auto& role = static_cast<const Role&>(message);
            written =
                written && database.execute(kPutRole, {std::int64_t{row.second}, std::int64_t{role.account_id()},
                                                       std::int64_t{role.world()}, Database::Bytes{bytes},
                                                       lastSerialOf(role), std::string_view(role.snapshot().name())});
        }
    }
    written = written && database.execute("COMMIT");
    if (!written && database.isInTransaction()) database.execute("ROLLBACK");
    // Once true it stays true. After a failed first write it is still false, and the next write
    // makes the tables again.
    m_hasTables = m_hasTables || written;
    m_tablesMade = false;
    m_sharedChanged = m_sharedFailed = false;
    return written;
}

}  // namespace qan::server
