#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
        std::int64_t number(int column) const;
        bool isNull(int column) const;
        double real(int column) const;
        std::string bytes(int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    /// A statement's parameter, bound in order from 1: a number, a text, or bytes.
    struct Bytes {
        std::string_view bytes;
    };
    using Value = std::variant<std::int64_t, std::string_view, Bytes>;

    /// For writing the file is made if need be, on the file system of that name or else the system's own. The path
    /// ":memory:" is a database that lives in memory only.
    explicit Database(const std::filesystem::path& path, Access access = Access::Read, const char* disk = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void forEach(const char* query, const std::function<void(const Row&)>& visit);
    /// Of a statement that is run often, and so prepared once, with its parameters. False when it failed.
    bool forEach(const char* query, const std::vector<Value>& values, const std::function<void(const Row&)>& visit);

    /// Each of these says whether the statements ran to their end.
    bool execute(const char* statements);
    /// One statement, prepared once, with its parameters.
    bool execute(const char* statement, const std::vector<Value>& values);
    /// A transaction is open, for instance one that a failed statement left.
    bool isInTransaction() const;
    /// The id of the latest row inserted, and how many rows the latest statement changed.
    std::int64_t lastId() const;
    int changes() const;

    /// Whether closing leaves the write-ahead log as it is, rather than taking it into the file and removing it.
    void keepLogOnClose(bool keep);
    /// Reads every page, of the file and of its log, and gives what is wrong with them; nothing when they are sound.
    std::optional<std::string> damage();

    /// The file opened, and every query so far ran to its end.
    bool isSound() const { return m_sound; }

private:
    sqlite3_stmt* prepared(const char* statement, const std::vector<Value>& values);

    sqlite3* m_connection = nullptr;
    std::map<const char*, sqlite3_stmt*> m_prepared;  ///< By the statement's own text, which outlives the database.
    bool m_sound = false;
};

}  // namespace qan::server
