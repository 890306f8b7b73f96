#pragma once

#include <memory>
#include <string>

namespace qan {

class ZipReader;

/// Extracts a downloaded archive. The archive is closed with the extractor.
class QNZip {
public:
    QNZip();
    ~QNZip();

    [[nodiscard]] bool unzipOpenFile(const std::string& path);
    /// Makes one folder; true when it exists afterwards.
    [[nodiscard]] static bool createDirectory(const std::string& path);
    /// Extracts every entry below `destination`, which ends with a slash. No file is replaced until all entries have
    /// been written and checked, so a hostile or damaged archive and a full disk leave the old files as they were.
    [[nodiscard]] bool unzipFileToAndOverWrite(const std::string& destination);

private:
    std::unique_ptr<ZipReader> m_archive;
};

}  // namespace qan
