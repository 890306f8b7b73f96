#pragma once

#include <filesystem>

namespace qan::server {

/// Where the package of the running program should be: where an install puts it, `QAN_INSTALLED_PACKAGE` from the
/// folder of the programs; else beside that folder, or one higher for a preset's own build.
inline std::filesystem::path defaultPackageDir() {
    std::error_code ignored;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const std::filesystem::path build = programs.parent_path();
    for (const std::filesystem::path& folder :
         {programs / QAN_INSTALLED_PACKAGE, build / "package", build.parent_path() / "package"}) {
        if (std::filesystem::exists(folder, ignored)) return folder.lexically_normal();
    }
    return build / "package";
}

}  // namespace qan::server
