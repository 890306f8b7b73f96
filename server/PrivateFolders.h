#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace qan::server {

/// Creates the folder and those above it that are missing, for their owner alone, as the files in them are.
inline void makePrivateFolders(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    if (folder.empty() || std::filesystem::is_directory(folder, error)) return;
    if (folder.has_relative_path() && folder.parent_path() != folder) makePrivateFolders(folder.parent_path(), error);
    if (error) return;
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) error.assign(errno, std::generic_category());
}

}  // namespace qan::server
