#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace qan::server {

/// All of a file, or nothing when it cannot be read.
inline std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace qan::server
