/*
 * Builds a file's new contents under a temporary name and renames it into place. The constructor
 * creates the file, `write` fills it, `finish` syncs and closes it, and `commit` renames it.
 * `m_sound` carries the first failure through the later steps.
 */
#include "io/PendingFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "io/Files.h"

namespace qan {
namespace {

/// Ends the name of every temporary file, so that a crash's leftovers can be told from the player's files.
constexpr std::string_view kSuffix = ".partial";

bool mayWrite() {
    return Files::sharedInstance().mayWrite();
}

}  // namespace

PendingFile::PendingFile(std::string path) : m_path(std::move(path)) {
    // For "save" the pattern is "save.XXXXXX.partial"; the call replaces the six X's with a unique
    // part. Staying in the same folder keeps the rename within one file system.
    std::string pattern = m_path + ".XXXXXX" + std::string(kSuffix);
    if (mayWrite()) m_descriptor = ::mkostemps(pattern.data(), static_cast<int>(kSuffix.size()), O_CLOEXEC);
    m_sound = m_descriptor >= 0;
    if (m_sound) m_temporaryPath = std::move(pattern);
}

PendingFile::~PendingFile() {
    if (m_descriptor >= 0) ::close(m_descriptor);
    if (!m_temporaryPath.empty()) ::unlink(m_temporaryPath.c_str());
}

bool writeWhole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            // The system may take part of the bytes; the loop goes on with the rest.
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool PendingFile::write(std::string_view bytes) {
    m_sound = m_sound && mayWrite() && writeWhole(m_descriptor, bytes);
    return m_sound;
}

bool PendingFile::finish() {
    // Already closed, or never opened: repeats the earlier result, so `commit` may follow
    // `finish`.
    if (m_descriptor < 0) return m_sound;
    // Synced before the rename, or a crash could leave the final name on incomplete contents.
    m_sound = m_sound && mayWrite() && ::fdatasync(m_descriptor) == 0;
    if (::close(std::exchange(m_descriptor, -1)) != 0) m_sound = false;
    return m_sound;
}

void PendingFile::removeLeftovers(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Gathered first, so that nothing is deleted while the folders are being walked.
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error) && entry->path().filename().string().ends_with(kSuffix)) {
            leftovers.push_back(entry->path());
        }
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

bool PendingFile::commit() {
    if (!finish() || std::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0) return false;
    // Nothing is left for the destructor to remove. After a failed rename the path stays set, and
    // the destructor deletes the file.
    m_temporaryPath.clear();
    return true;
}

}  // namespace qan
