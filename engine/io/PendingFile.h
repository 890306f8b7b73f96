#pragma once

#include <string>
#include <string_view>

namespace qan {

/// The next version of a file, written under a temporary name beside it. Readers see the old file until `commit`,
/// and a pending file that is destroyed before then leaves nothing behind. After one failed step all others fail.
///
///     PendingFile file(path);
///     return file.write(head) && file.write(body) && file.commit();
class PendingFile {
public:
    explicit PendingFile(std::string path);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::string& path() const { return m_path; }

    /// Removes what pending files that a crash cut off have left in the folder and below it. Call it while nothing is
    /// written there, as at launch.
    static void removeLeftovers(const std::string& folder);

    [[nodiscard]] bool write(std::string_view bytes);
    /// Ends the writing and waits until the bytes are on the disk. Lets several files be complete before any is
    /// committed.
    [[nodiscard]] bool finish();
    /// Finishes, then takes the old file's place in one step.
    [[nodiscard]] bool commit();

private:
    std::string m_path;
    std::string m_temporaryPath;  // Empty when there is no temporary file to remove.
    int m_descriptor = -1;
    bool m_sound = false;
};

/// Writes all the bytes to an open file, going on after interruptions. False when the system refuses some.
[[nodiscard]] bool writeWhole(int descriptor, std::string_view bytes);

}  // namespace qan
