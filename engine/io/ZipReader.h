#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qan {

/// Reads the entries of a zip archive, which stays open as long as the reader lives. Entry names are given as they are
/// stored: check them before using them as paths.
///
///     if (const auto zip = ZipReader::open(path)) zip->read(0, [&](std::string_view bytes) { return out.write(bytes);
///     });
class ZipReader {
public:
    using Sink = std::function<bool(std::string_view bytes)>;

    /// Null when the file is missing, is no archive, or has a damaged list of entries.
    static std::unique_ptr<ZipReader> open(const std::string& path);
    ~ZipReader();

    const std::vector<std::string>& entryNames() const { return m_names; }
    /// What the archive says that the entry unpacks to. Reading never hands on more than that.
    std::uint64_t entrySize(size_t index) const;
    /// Hands an entry to `sink` piece by piece. True when `sink` took it all and its size and checksum were right.
    [[nodiscard]] bool read(size_t index, const Sink& sink);

private:
    struct Archive;

    ZipReader();
    bool listEntries();
    bool listCurrentEntry();

    std::unique_ptr<Archive> m_archive;
    std::vector<std::string> m_names;
};

}  // namespace qan
