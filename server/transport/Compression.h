#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qan::server {

/// The contents of files, by their relative paths.
using FileSet = std::map<std::string, std::string>;

std::uint32_t checksum(std::string_view bytes);

std::string gzip(std::string_view bytes);

/// Nothing when the bytes are damaged or would inflate to more than `limit`.
std::optional<std::string> gunzip(std::string_view bytes, std::size_t limit);

/// A zip archive of the files, built in memory.
std::string zip(const FileSet& files);

}  // namespace qan::server
