/*
 * Derives the test folders from the compiled-in source path, and makes temporary ones.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <stdexcept>

namespace qan::test {

std::filesystem::path sourceDir() {
    return QAN_SOURCE_DIR;
}

std::filesystem::path packageDir() {
    return sourceDir() / "build/package";
}

std::filesystem::path screensDir() {
    return sourceDir() / "build/screens";
}

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so the name then holds the real path.
    std::string name = std::filesystem::temp_directory_path() / "qan-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    m_path = name;
}

TempDir::~TempDir() {
    // Taking the error code keeps remove_all from throwing file errors out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace qan::test
