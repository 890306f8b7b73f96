#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace qan::server {

/// An SQLite file, open for reading.
class Database {
public:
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

    explicit Database(const std::filesystem::path& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void forEach(const char* query, const std::function<void(const Row&)>& visit);

    /// The file opened, and every query so far ran to its end.
    bool isSound() const { return m_sound; }

private:
    sqlite3* m_connection = nullptr;
    bool m_sound = false;
};

}  // namespace qan::server
