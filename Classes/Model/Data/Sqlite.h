#pragma once

// Just enough of SQLite to read a file with integer-keyed queries.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qan::sqlite {

struct Release {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
};

using Connection = std::unique_ptr<sqlite3, Release>;
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

/// Null when the file cannot be opened. Never creates it.
Connection openReadOnly(const std::string& path);

/// Null when the file is no database or lacks what the query names.
Statement prepare(const Connection& connection, const char* sql);

/// One run of a statement, which is ready for the next when this ends. A null statement has no rows.
///
///     for (Rows rows(statement, {level}); rows.next();) tips.push_back(rows.text(0));
class Rows {
public:
    Rows(const Statement& statement, std::initializer_list<int> parameters);
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    bool next();

    // A NULL, or a column that the row lacks, reads as zero or empty.
    int integer(int column) const;
    double real(int column) const;
    std::string text(int column) const { return std::string(bytes(column)); }
    /// Valid until the next row.
    std::string_view bytes(int column) const;

private:
    sqlite3_stmt* m_statement;
};

}  // namespace qan::sqlite
