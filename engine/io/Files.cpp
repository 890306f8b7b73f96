/*
 * Finds files by name, reads them whole and replaces them. An absolute name is taken as it is;
 * another is tried in the search paths from first to last, then in the package root.
 */
#include "io/Files.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "io/PendingFile.h"

namespace qan {
namespace {

/// As private as the files in them.
constexpr mode_t kFolderMode = 0700;

std::string withSlash(std::string folder) {
    // An empty folder stays empty, as a slash would turn it into the root of the file system.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

std::optional<std::string> ifFile(std::string path) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

}  // namespace

void Files::setPackageRoot(std::string folder) {
    m_packageRoot = withSlash(std::move(folder));
}

void Files::setWritablePath(std::string folder) {
    m_writablePath = withSlash(std::move(folder));
}

void Files::prependSearchPath(std::string folder) {
    // A folder already listed moves to the front; "mods" and "mods/" count as the same.
    removeSearchPath(folder);
    m_searchPaths.insert(m_searchPaths.begin(), withSlash(std::move(folder)));
}

void Files::removeSearchPath(std::string folder) {
    std::erase(m_searchPaths, withSlash(std::move(folder)));
}

std::optional<std::string> Files::resolve(std::string_view name) const {
    const std::string file(name);
    if (file.starts_with('/')) return ifFile(file);
    for (const std::string& folder : m_searchPaths) {
        if (auto path = ifFile(folder + file)) return path;
    }
    return ifFile(m_packageRoot + file);
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = resolve(name);
    if (!path) return std::nullopt;
    std::ifstream stream(*path, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream gives the size here, or -1 if opening failed.
    const std::streamoff size = stream.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!stream.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool Files::replace(const std::string& path, std::string_view bytes) const {
    PendingFile file(path);
    return file.write(bytes) && file.commit();
}

bool Files::makeFolder(const std::string& path) const {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return true;
    // `mkdir` makes one level only, so the parent must exist.
    return mayWrite() && ::mkdir(path.c_str(), kFolderMode) == 0;
}

}  // namespace qan
