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

Database::Database(const std::filesystem::path& path) {
    m_sound = sqlite3_open_v2(path.c_str(), &m_connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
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

}  // namespace qan::server
