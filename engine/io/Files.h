#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace qan {

/// Finds files by name: in the search paths, in order, and last in the package. An absolute name stands for itself.
/// The shell sets the package root and the writable path before the game starts. Main thread only.
///
///     Files& files = Files::sharedInstance();
///     if (const auto bytes = files.read("map/scene1_1.tmx")) files.replace(files.writablePath() + "copy", *bytes);
class Files : public Singleton<Files, SingletonRank::Service> {
public:
    // Every folder that these getters give ends with a slash.
    const std::string& packageRoot() const { return m_packageRoot; }
    void setPackageRoot(std::string folder);
    const std::string& writablePath() const { return m_writablePath; }
    void setWritablePath(std::string folder);

    /// Search paths are folders whose files hide the package's; there are none at first. This puts a folder in front
    /// of all others, moving it if it is already listed.
    void prependSearchPath(std::string folder);
    void removeSearchPath(std::string folder);
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }

    /// The full path of the file that a name stands for.
    std::optional<std::string> resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return resolve(name).has_value(); }
    /// The file's bytes; nothing when it is missing or cannot be read to its end.
    std::optional<std::string> read(std::string_view name) const;

    /// Writes a whole file through a `PendingFile`: when this fails, what was at `path` is untouched.
    [[nodiscard]] bool replace(const std::string& path, std::string_view bytes) const;
    /// Makes one folder that only its owner can change. True when it exists afterwards.
    [[nodiscard]] bool makeFolder(const std::string& path) const;

    /// Asked before every step that changes the disk; false fails that step. This is how tests fill the disk.
    void setWriteGate(std::function<bool()> gate) { m_writeGate = std::move(gate); }
    bool mayWrite() const { return !m_writeGate || m_writeGate(); }

private:
    std::string m_packageRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
    std::function<bool()> m_writeGate;
};

}  // namespace qan
