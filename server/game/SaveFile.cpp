#include "game/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <unistd.h>

#include "PrivateFolders.h"
#include "game/Database.h"
#include "game/GatedDisk.h"
#include "game/ReadFile.h"

namespace qan::server {
namespace {

constexpr const char* kFileName = "worlds.db";
/// SQLite's write-ahead log beside it.
constexpr const char* kLogName = "worlds.db-wal";
/// The older save: the whole of it in one message.
constexpr const char* kOlderFileName = "worlds.save";
constexpr const char* kCarriedOverName = "worlds.save.old";
constexpr int kFormat = 1;

// Nothing else opens the file, so the lock is kept from the start and the log needs no shared memory. Every commit
// reaches the disk before it returns.
constexpr const char* kSettings =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
constexpr const char* kTables =
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, account BLOB NOT NULL);"
    "CREATE TABLE roles (id INTEGER PRIMARY KEY, role BLOB NOT NULL);"
    "PRAGMA user_version = 1;";
constexpr const char* kPutAccount = "INSERT OR REPLACE INTO accounts (id, account) VALUES (?1, ?2)";
constexpr const char* kPutRole = "INSERT OR REPLACE INTO roles (id, role) VALUES (?1, ?2)";

/// The same message gives the same bytes, whatever order its maps hold.
std::string bytesOf(const google::protobuf::MessageLite& message) {
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        message.SerializeToCodedStream(&coded);
    }
    return bytes;
}

/// Adds the rows of a table, which must be numbered from 1 without gaps. False when they are not, or do not parse.
template <class Message>
bool loadRows(Database& database, const char* query, google::protobuf::RepeatedPtrField<Message>& rows) {
    bool whole = true;
    database.forEach(query, [&](const Database::Row& row) {
        whole = whole && row.integer(0) == rows.size() + 1 && rows.Add()->ParseFromString(row.bytes(1));
    });
    return whole && database.isSound();
}

}  // namespace

SaveFile::SaveFile() = default;

SaveFile::~SaveFile() {
    m_database.reset();  // Before the disk that it writes on.
    if (m_folder >= 0) ::close(m_folder);
}

bool SaveFile::open(const std::filesystem::path& folder, std::string& error) {
    std::error_code ignored;
    makePrivateFolders(folder, ignored);
    m_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0 || ::access(folder.c_str(), W_OK) != 0) {
        error = "cannot write to " + folder.string();
        return false;
    }
    if (::flock(m_folder, LOCK_EX | LOCK_NB) != 0) {
        error = "another server is using " + folder.string();
        return false;
    }

    m_path = folder / kFileName;
    // Commits that a kill left in the log are read back through the database. Without it SQLite would start an empty
    // one and throw the log away at the first write.
    const std::filesystem::path log = folder / kLogName;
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
    if (std::filesystem::exists(m_path, ignored) && !load(error)) return false;
    const std::filesystem::path older = folder / kOlderFileName;
    if (std::filesystem::exists(older, ignored)) {
        // A save that holds rows has already taken the older one over, before the older one could be put aside.
        if (m_save.accounts_size() == 0 && !carryOver(older, error)) return false;
        std::filesystem::rename(older, folder / kCarriedOverName, ignored);
    }
    // What a crash left half done is mended above, unhindered, as the disk would let it be.
    if (m_disk) m_disk->arm();
    return true;
}

bool SaveFile::load(std::string& error) {
    // Starting afresh would overwrite progress that may still be rescued.
    error = "cannot read the save " + m_path.string();
    m_database = std::make_unique<Database>(m_path, Database::Access::Write, m_disk ? m_disk->name() : nullptr);
    if (!m_database->execute(kSettings)) return false;
    int format = -1;
    m_database->forEach("PRAGMA user_version", [&](const Database::Row& row) { format = row.integer(0); });
    if (!m_database->isSound()) return false;
    // Cut off before its first commit ended.
    if (format == 0) return true;
    if (format != kFormat) {
        error = "the save " + m_path.string() + " is of a newer format";
        return false;
    }
    m_hasTables = true;
    if (!loadRows(*m_database, "SELECT id, account FROM accounts ORDER BY id", *m_save.mutable_accounts()) ||
        !loadRows(*m_database, "SELECT id, role FROM roles ORDER BY id", *m_save.mutable_roles())) {
        return false;
    }
    m_savedAccounts = m_save.accounts_size();
    m_savedRoles = m_save.roles_size();
    return true;
}

bool SaveFile::carryOver(const std::filesystem::path& older, std::string& error) {
    const std::optional<std::string> bytes = readFile(older);
    if (!bytes || !m_save.ParseFromString(*bytes)) {
        m_save.Clear();
        error = "cannot read the save " + older.string();
        return false;
    }
    if (commit() == Outcome::Failed) {
        error = "cannot carry the save " + older.string() + " over into " + m_path.string();
        return false;
    }
    return true;
}

void SaveFile::setWriteGate(std::function<bool()> gate) {
    m_disk = gate ? std::make_unique<GatedDisk>(std::move(gate)) : nullptr;
}

const google::protobuf::MessageLite& SaveFile::rowOf(Row row) const {
    if (row.first == Table::Accounts) return m_save.accounts(row.second - 1);
    return m_save.roles(row.second - 1);
}

void SaveFile::watch(Row row) {
    const int saved = row.first == Table::Accounts ? m_savedAccounts : m_savedRoles;
    // New rows are written whole anyway.
    if (row.second < 1 || row.second > saved || m_before.contains(row)) return;
    m_before.emplace(row, bytesOf(rowOf(row)));
}

Account& SaveFile::account(int id) {
    watch({Table::Accounts, id});
    return *m_save.mutable_accounts(id - 1);
}

Role& SaveFile::role(int id) {
    watch({Table::Roles, id});
    return *m_save.mutable_roles(id - 1);
}

void SaveFile::mayChange(int accountId, int roleId) {
    watch({Table::Accounts, accountId});
    watch({Table::Roles, roleId});
}

SaveFile::Outcome SaveFile::commit() {
    std::map<Row, std::string> changes;
    for (const auto& [row, before] : m_before) {
        std::string bytes = bytesOf(rowOf(row));
        if (bytes != before) changes.emplace(row, std::move(bytes));
    }
    for (int id = m_savedAccounts + 1; id <= m_save.accounts_size(); ++id) {
        changes.emplace(Row{Table::Accounts, id}, bytesOf(m_save.accounts(id - 1)));
    }
    for (int id = m_savedRoles + 1; id <= m_save.roles_size(); ++id) {
        changes.emplace(Row{Table::Roles, id}, bytesOf(m_save.roles(id - 1)));
    }
    if (changes.empty()) {
        m_before.clear();
        return Outcome::Unchanged;
    }
    if (!m_path.empty() && !write(changes)) {
        spdlog::warn("server: cannot write the save {}", m_path.string());
        rollBack();
        return Outcome::Failed;
    }
    m_before.clear();
    m_savedAccounts = m_save.accounts_size();
    m_savedRoles = m_save.roles_size();
    return Outcome::Saved;
}

void SaveFile::rollBack() {
    for (const auto& [row, before] : m_before) {
        if (row.first == Table::Accounts) m_save.mutable_accounts(row.second - 1)->ParseFromString(before);
        if (row.first == Table::Roles) m_save.mutable_roles(row.second - 1)->ParseFromString(before);
    }
    m_before.clear();
    while (m_save.accounts_size() > m_savedAccounts) m_save.mutable_accounts()->RemoveLast();
    while (m_save.roles_size() > m_savedRoles) m_save.mutable_roles()->RemoveLast();
}

bool SaveFile::write(const std::map<Row, std::string>& changes) {
    if (!m_database) {
        // SQLite gives its own files the rights of this one.
        const int file = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) return false;
        ::close(file);
        m_database = std::make_unique<Database>(m_path, Database::Access::Write, m_disk ? m_disk->name() : nullptr);
        if (!m_database->execute(kSettings)) {
            m_database.reset();
            return false;
        }
    }
    bool written = m_database->execute("BEGIN") && (m_hasTables || m_database->execute(kTables));
    for (const auto& [row, bytes] : changes) {
        written = written && m_database->put(row.first == Table::Accounts ? kPutAccount : kPutRole, row.second, bytes);
    }
    written = written && m_database->execute("COMMIT");
    if (!written && m_database->isInTransaction()) m_database->execute("ROLLBACK");
    m_hasTables = m_hasTables || written;
    return written;
}

}  // namespace qan::server
