/*
 * Wraps SQLite handles in owners that release them, and reads rows from prepared statements. A
 * caller opens a connection, prepares statements on it and makes a `Rows` for each run. Failures
 * to open or prepare are logged and give null.
 */
#include "Data/Sqlite.h"

#include <sqlite3.h>

#include "core/Log.h"

namespace qan::sqlite {

void Release::operator()(sqlite3* connection) const {
    // The v2 close waits for statements that are still alive, so the owners may go in either
    // order.
    sqlite3_close_v2(connection);
}

void Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Connection openReadOnly(const std::string& path) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    Connection connection(handle);  // Even a failed open gives a handle to close.
    if (result != SQLITE_OK) {
        log::warn("cannot open {}: {}", path, sqlite3_errstr(result));
        return nullptr;
    }
    return connection;
}

Statement prepare(const Connection& connection, const char* sql) {
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql, -1, &handle, nullptr) != SQLITE_OK) {
        log::warn("cannot prepare \"{}\": {}", sql, sqlite3_errmsg(connection.get()));
    }
    return Statement(handle);
}

Rows::Rows(const Statement& statement, std::initializer_list<int> parameters) : m_statement(statement.get()) {
    if (!m_statement) return;
    // As text, a number matches its key whether a downloaded database declares that INTEGER or TEXT.
    int index = 0;
    for (const int parameter : parameters) {
        // Parameters count from 1. SQLite must copy the text, as the temporary string dies with
        // this line.
        sqlite3_bind_text(m_statement, ++index, std::to_string(parameter).c_str(), -1, SQLITE_TRANSIENT);
    }
}

Rows::~Rows() {
    sqlite3_reset(m_statement);
}

bool Rows::next() {
    // An error ends the rows just as running out of them does.
    return m_statement && sqlite3_step(m_statement) == SQLITE_ROW;
}

int Rows::integer(int column) const {
    return sqlite3_column_int(m_statement, column);
}

double Rows::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string_view Rows::bytes(int column) const {
    // Fetched before the length, since reading it may convert the value.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    if (!data) return {};
    return {data, static_cast<size_t>(sqlite3_column_bytes(m_statement, column))};
}

}  // namespace qan::sqlite
