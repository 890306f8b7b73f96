#include "game/SaveFile.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <unistd.h>

#include "PrivateFolders.h"
#include "game/ReadFile.h"

namespace qan::server {
namespace {

constexpr const char* kFileName = "worlds.save";

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

SaveFile::~SaveFile() {
    if (m_folder >= 0) ::close(m_folder);
}

bool SaveFile::open(const std::filesystem::path& folder, std::string& error) {
    std::error_code ignored;
    makePrivateFolders(folder, ignored);
    m_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0 || ::access(folder.c_str(), W_OK) != 0) {
        error = "cannot write to " + folder.string();
        return false;
    }
    if (::flock(m_folder, LOCK_EX | LOCK_NB) != 0) {
        error = "another server is using " + folder.string();
        return false;
    }

    m_path = folder / kFileName;
    if (!std::filesystem::exists(m_path, ignored)) return true;
    const std::optional<std::string> bytes = readFile(m_path);
    // Starting afresh would overwrite progress that may still be rescued.
    if (!bytes || !m_save.ParseFromString(*bytes)) {
        error = "cannot read the save " + m_path.string();
        return false;
    }
    m_committed = m_save.SerializeAsString();
    return true;
}

SaveFile::Outcome SaveFile::commit() {
    std::string bytes = m_save.SerializeAsString();
    if (bytes == m_committed) return Outcome::Unchanged;
    if (!m_path.empty() && !write(bytes)) {
        spdlog::warn("server: cannot write the save {}", m_path.string());
        rollBack();
        return Outcome::Failed;
    }
    m_committed = std::move(bytes);
    return Outcome::Saved;
}

void SaveFile::rollBack() {
    m_save.ParseFromString(m_committed);
    // Maps may come back in another order, which must not look like a change.
    m_committed = m_save.SerializeAsString();
}

bool SaveFile::write(const std::string& bytes) const {
    const std::string pending = m_path.string() + ".new";
    const int file =
        mayWrite() ? ::open(pending.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
    if (file < 0) return false;
    const bool whole = mayWrite() && writeAll(file, bytes) && mayWrite() && ::fsync(file) == 0;
    const bool closed = ::close(file) == 0;
    if (!whole || !closed || !mayWrite() || ::rename(pending.c_str(), m_path.c_str()) != 0) {
        ::unlink(pending.c_str());
        return false;
    }
    // The new file is in place; whether its name survives a power cut is the folder's business.
    if (mayWrite()) ::fsync(m_folder);
    return true;
}

}  // namespace qan::server
