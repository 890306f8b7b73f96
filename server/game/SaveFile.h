#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Save.pb.h"

namespace qan::server {

/// The save, in memory and on disk. Changes made to `save()` are kept by `commit` or undone by `rollBack`; the file is
/// replaced in one step, so that it always holds one whole committed state.
class SaveFile {
public:
    enum class Outcome { Unchanged, Saved, Failed };

    SaveFile() = default;
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Reads the folder's save, if it has one, and keeps other servers out of it. Never opened, it lives in memory.
    bool open(const std::filesystem::path& folder, std::string& error);

    Save& save() { return m_save; }

    /// Asked before every step that changes the disk; false fails that step, and the commit with it.
    void setWriteGate(std::function<bool()> gate) { m_writeGate = std::move(gate); }

    /// Changes that cannot be written are undone.
    Outcome commit();
    void rollBack();

private:
    bool write(const std::string& bytes) const;
    bool mayWrite() const { return !m_writeGate || m_writeGate(); }

    Save m_save;
    std::string m_committed;
    std::filesystem::path m_path;
    int m_folder = -1;
    std::function<bool()> m_writeGate;
};

}  // namespace qan::server
