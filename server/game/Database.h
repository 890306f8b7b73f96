#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qan::server {

/// An SQLite file, open for reading, or for writing too.
class Database {
public:
    enum class Access { Read, Write };

    /// One result row; valid only during the visit.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}
        int integer(int column) const;
        double real(int column) const;
        std::string bytes(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    /// For writing the file is made if need be, on the file system of that name or else the system's own.
    explicit Database(const std::filesystem::path& path, Access access = Access::Read, const char* disk = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void forEach(const char* query, const std::function<void(const Row&)>& visit);

    /// Each of these says whether the statements ran to their end.
    bool execute(const char* statements);
    /// Runs a statement with the id as its first parameter and the bytes as its second.
    bool put(const char* statement, std::int64_t id, std::string_view bytes);
    /// A transaction is open, for instance one that a failed statement left.
    bool isInTransaction() const;

    /// The file opened, and every query so far ran to its end.
    bool isSound() const { return m_sound; }

private:
    sqlite3* m_connection = nullptr;
    bool m_sound = false;
};

}  // namespace qan::server
