#pragma once

#include <filesystem>

namespace qan::test {

/// The checkout, the package built from it, and the folder where journeys leave their screenshots.
std::filesystem::path sourceDir();
std::filesystem::path packageDir();
std::filesystem::path screensDir();

/// A fresh, empty folder that goes with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace qan::test
