/*
 * Wraps one SQLite connection and offers two ways to run statements. Those without values are
 * compiled for a single use, and a failing query of that kind clears m_sound, which stops later
 * ones. Those with values are compiled once, kept in m_prepared and reset after each run; they
 * report failure by their result alone. The destructor releases the kept statements together with
 * the connection.
 */
#include "game/Database.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace qan::server {

int Database::Row::integer(int column) const {
    return sqlite3_column_int(m_statement, column);
}

std::int64_t Database::Row::number(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

bool Database::Row::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

double Database::Row::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

// SQLite gives a null pointer for NULL and for an empty blob, so both come back as an empty
// string; isNull tells them apart.
std::string Database::Row::bytes(int column) const {
    const auto* first = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return first ? std::string(first, sqlite3_column_bytes(m_statement, column)) : std::string();
}

Database::Database(const std::filesystem::path& path, Access access, const char* disk) {
    const int flags = access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLite usually leaves a connection even when opening fails, which lets damage ask it for the
    // reason.
    m_sound = sqlite3_open_v2(path.c_str(), &m_connection, flags, disk) == SQLITE_OK;
}

Database::~Database() {
    // The statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    for (const auto& entry : m_prepared) sqlite3_finalize(entry.second);
    sqlite3_close(m_connection);
}

void Database::forEach(const char* query, const std::function<void(const Row&)>& visit) {
    sqlite3_stmt* statement = nullptr;
    m_sound = m_sound && sqlite3_prepare_v2(m_connection, query, -1, &statement, nullptr) == SQLITE_OK;
    if (!m_sound) return;
    while (sqlite3_step(statement) == SQLITE_ROW) visit(Row(statement));
    // Stepping ends alike at the last row and at an error; finalizing returns the error of the
    // last step, if there was one.
    m_sound = sqlite3_finalize(statement) == SQLITE_OK;
}

bool Database::execute(const char* statements) {
    return m_connection && sqlite3_exec(m_connection, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Returns the statement ready to step, or null when it cannot be compiled. A failed one is dropped
// from the map, so the next call tries again.
sqlite3_stmt* Database::prepared(const char* statement, const std::vector<Value>& values) {
    if (!m_connection) return nullptr;
    sqlite3_stmt*& kept = m_prepared[statement];
    if (!kept && sqlite3_prepare_v2(m_connection, statement, -1, &kept, nullptr) != SQLITE_OK) {
        sqlite3_finalize(kept);
        m_prepared.erase(statement);
        return nullptr;
    }
    // SQLite accepts new bindings only on a statement that has been reset. Clearing the old ones
    // leaves any parameter without a value as NULL.
    sqlite3_reset(kept);
    sqlite3_clear_bindings(kept);
    // SQLite counts parameters from 1.
    for (int index = 1; const Value& value : values) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(kept, index, *number);
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            // SQLITE_STATIC makes no copy, so the caller's text and bytes must stay alive until
            // the statement has been stepped.
            sqlite3_bind_text64(kept, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (const auto* bytes = std::get_if<Bytes>(&value)) {
            sqlite3_bind_blob64(kept, index, bytes->bytes.data(), bytes->bytes.size(), SQLITE_STATIC);
        }
        ++index;
    }
    return kept;
}

// The visitor must not run the same query again, since both would step the one kept statement.
bool Database::forEach(const char* query, const std::vector<Value>& values,
                       const std::function<void(const Row&)>& visit) {
    sqlite3_stmt* statement = prepared(query, values);
    if (!statement) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) visit(Row(statement));
    // Resetting ends the read; a statement left in the middle of its rows would keep its lock on
    // the database.
    sqlite3_reset(statement);
    return step == SQLITE_DONE;
}

bool Database::execute(const char* statement, const std::vector<Value>& values) {
    sqlite3_stmt* prepared = this->prepared(statement, values);
    if (!prepared) return false;
    // True only for a statement that finishes without giving a row.
    const bool done = sqlite3_step(prepared) == SQLITE_DONE;
    sqlite3_reset(prepared);
    return done;
}

std::int64_t Database::lastId() const {
    return m_connection ? sqlite3_last_insert_rowid(m_connection) : 0;
}

int Database::changes() const {
    return m_connection ? sqlite3_changes(m_connection) : 0;
}

void Database::keepLogOnClose(bool keep) {
    // Tells SQLite whether to skip the checkpoint it makes when the last connection closes, which
    // would fold the write-ahead log into the database and remove it.
    if (m_connection) sqlite3_db_config(m_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

// A sound database answers quick_check with the single row "ok". Otherwise the rows name the
// problems, and the first one is returned.
std::optional<std::string> Database::damage() {
    std::vector<std::string> found;
    forEach("PRAGMA quick_check", [&](const Row& row) { found.push_back(row.bytes(0)); });
    if (!m_sound) return m_connection ? sqlite3_errmsg(m_connection) : "it cannot be opened";
    if (found.size() == 1 && found.front() == "ok") return std::nullopt;
    return found.empty() ? "it holds nothing that can be read" : found.front();
}

bool Database::isInTransaction() const {
    // SQLite turns autocommit off between BEGIN and the end of the transaction.
    return m_connection && sqlite3_get_autocommit(m_connection) == 0;
}

}  // namespace qan::server
