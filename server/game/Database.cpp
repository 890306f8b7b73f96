#include "game/Database.h"

#include <sqlite3.h>

namespace qan::server {

int Database::Row::integer(int column) const {
    return sqlite3_column_int(m_statement, column);
}

double Database::Row::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string Database::Row::bytes(int column) const {
    const auto* first = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return first ? std::string(first, sqlite3_column_bytes(m_statement, column)) : std::string();
}

Database::Database(const std::filesystem::path& path, Access access, const char* disk) {
    const int flags = access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    m_sound = sqlite3_open_v2(path.c_str(), &m_connection, flags, disk) == SQLITE_OK;
}

Database::~Database() {
    sqlite3_close(m_connection);
}

void Database::forEach(const char* query, const std::function<void(const Row&)>& visit) {
    sqlite3_stmt* statement = nullptr;
    m_sound = m_sound && sqlite3_prepare_v2(m_connection, query, -1, &statement, nullptr) == SQLITE_OK;
    if (!m_sound) return;
    while (sqlite3_step(statement) == SQLITE_ROW) visit(Row(statement));
    m_sound = sqlite3_finalize(statement) == SQLITE_OK;
}

bool Database::execute(const char* statements) {
    return m_connection && sqlite3_exec(m_connection, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Database::put(const char* statement, std::int64_t id, std::string_view bytes) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(m_connection, statement, -1, &prepared, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_int64(prepared, 1, id);
    sqlite3_bind_blob64(prepared, 2, bytes.data(), bytes.size(), SQLITE_STATIC);
    const bool done = sqlite3_step(prepared) == SQLITE_DONE;
    return sqlite3_finalize(prepared) == SQLITE_OK && done;
}

bool Database::isInTransaction() const {
    return m_connection && sqlite3_get_autocommit(m_connection) == 0;
}

}  // namespace qan::server
