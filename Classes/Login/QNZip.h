#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

namespace qan {

class ZipReader;

/// How an extraction ended.
enum class Unzipped {
    Done,
    /// The archive is not whole, lies about its entries, leads out of the destination, or would unpack to far more
    /// than an update can be: a bomb.
    Damaged,
    /// The disk refused a write.
    Unwritable,
    /// It was asked to stop.
    Stopped,
    /// It holds an entry that is not of its kind: nothing of it is written.
    Refused,
};

/// What an archive may hold. Names are relative to the destination, with forward slashes; a folder's ends with one.
struct ArchiveKind {
    std::function<bool(const std::string& name)> admits;
    /// Once the archive is in, the destination holds only what it lists: any other file there is removed, so that
    /// archives under ever new names cannot fill the disk.
    bool replacesFolder = false;
};

/// What an archive may unpack to. Whatever claims more is taken for a bomb before a byte of it is written.
struct UnzipLimits {
    /// Many times the whole package.
    std::uint64_t mostBytes = std::uint64_t{512} << 20;
    /// Unpacked bytes for each byte of the archive. Pictures and sounds hardly shrink, and texts by a few times.
    std::uint64_t mostRatio = 100;
    /// What any archive may unpack to, whatever its ratio: a small one may well hold a file of one repeated byte.
    std::uint64_t bytesAtAnyRatio = std::uint64_t{1} << 20;
    std::size_t mostEntries = 10'000;
};

/// Extracts a downloaded archive. The archive is closed with the extractor. It touches nothing but the files and the
/// disk's write gate, so it may run on a thread of its own.
class QNZip {
public:
    /// Bytes written so far, of all that the archive holds.
    using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

    explicit QNZip(ArchiveKind kind, UnzipLimits limits = {});
    ~QNZip();

    [[nodiscard]] bool unzipOpenFile(const std::string& path);
    /// Makes one folder; true when it exists afterwards.
    [[nodiscard]] static bool createDirectory(const std::string& path);
    /// Extracts every entry below `destination`, which ends with a slash. No file is replaced until all entries have
    /// been written and checked, so a hostile or damaged archive, one of another kind, a stop and a full disk leave
    /// the old files as they were, and nothing beside them.
    [[nodiscard]] Unzipped unzipFileToAndOverWrite(const std::string& destination, const Progress& progress = {},
                                                   std::stop_token stop = {});

private:
    /// Adds up what the entries unpack to, if that is within the limits.
    Unzipped checkLimits(std::uint64_t& total) const;

    /// Removes the files below the destination that the archive does not list, and the folders left empty.
    void removeUnlisted(const std::string& destination) const;

    ArchiveKind m_kind;
    UnzipLimits m_limits;
    std::unique_ptr<ZipReader> m_archive;
    std::uint64_t m_archiveBytes = 0;
};

}  // namespace qan
