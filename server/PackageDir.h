#pragma once

#include <filesystem>

namespace qan::server {

/// Where the package of the running program should be: beside the folder of the programs, or one higher for a
/// preset's own build.
inline std::filesystem::path defaultPackageDir() {
    std::error_code ignored;
    const std::filesystem::path build =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const std::filesystem::path shared = build.parent_path() / "package";
    const bool useShared =
        !std::filesystem::exists(build / "package", ignored) && std::filesystem::exists(shared, ignored);
    return useShared ? shared : build / "package";
}

}  // namespace qan::server
