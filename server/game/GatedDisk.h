#pragma once

#include <functional>
#include <memory>
#include <string>

struct sqlite3_vfs;

namespace qan::server {

/// A file system for SQLite that asks a gate before each step that changes the disk: a write, a truncation, a flush
/// or a deletion, once it is armed. A false answer fails that step as a full disk would. Databases use it by its name.
class GatedDisk {
public:
    explicit GatedDisk(std::function<bool()> gate);
    ~GatedDisk();
    GatedDisk(const GatedDisk&) = delete;
    GatedDisk& operator=(const GatedDisk&) = delete;

    const char* name() const { return m_name.c_str(); }
    void arm() { m_armed = true; }
    bool mayWrite() const { return !m_armed || !m_gate || m_gate(); }
    sqlite3_vfs* disk() const { return m_disk; }

private:
    std::function<bool()> m_gate;
    bool m_armed = false;
    std::string m_name;
    sqlite3_vfs* m_disk;  ///< The system's own, which does the work.
    std::unique_ptr<sqlite3_vfs> m_vfs;
};

}  // namespace qan::server
