/*
 * Gives `Files` two temporary folders and gathers log lines as they come. The folders and the
 * record belong to the sandbox and survive a relaunch, while the singletons do not, so `attach`
 * has to set the paths again after the purge.
 */
#include "support/Sandbox.h"

#include <fstream>

#include "core/Log.h"
#include "io/Files.h"

namespace qan::test {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

Sandbox::Sandbox() {
    // Listening starts before `attach`, so lines logged there are kept too. The lock guards the
    // record when lines come from another thread.
    m_listening = log::listen([this](log::Level, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_logged.append(line).append("\n");
    });
    attach();
}

void Sandbox::relaunch() {
    purgeSingletons();
    attach();
}

void Sandbox::addToPackage(const std::string& name, const std::string& bytes) const {
    writeFile(m_package.path() / name, bytes);
}

void Sandbox::addToData(const std::string& name, const std::string& bytes) const {
    writeFile(m_data.path() / name, bytes);
}

std::map<std::string, std::string> Sandbox::dataFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_data.path())) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().lexically_relative(m_data.path())] = *Files::sharedInstance().read(entry.path().string());
    }
    return files;
}

std::string Sandbox::logged() const {
    const std::lock_guard lock(m_mutex);
    return m_logged;
}

void Sandbox::attach() const {
    Files::sharedInstance().setPackageRoot(m_package.path());
    Files::sharedInstance().setWritablePath(m_data.path());
}

void failWrite(int number) {
    // The gate counts down its own copy: 3 becomes 2, 1, then 0, which refuses the third step.
    // Later counts are negative and pass.
    Files::sharedInstance().setWriteGate([number]() mutable { return --number != 0; });
}

}  // namespace qan::test
