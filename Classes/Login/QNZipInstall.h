#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "Login/QNZip.h"

namespace qan {

/// Installs a downloaded archive on a thread of its own, so that the screen goes on drawing while it unpacks: the files
/// below the destination are replaced all together or not at all, and the archive itself is removed either way.
/// Destroying it stops the work and waits for the thread, which leaves nothing behind. Main thread only.
///
///     m_install.emplace(archive, folder, kind);
///     ...each frame: if (const auto outcome = m_install->outcome()) finish(*outcome); else
///     show(m_install->progress());
class QNZipInstall {
public:
    QNZipInstall(std::string archive, std::string destination, ArchiveKind kind, UnzipLimits limits = {});
    ~QNZipInstall();
    QNZipInstall(const QNZipInstall&) = delete;
    QNZipInstall& operator=(const QNZipInstall&) = delete;

    /// How far it has come, from 0 to 1.
    float progress() const;
    /// Nothing while it runs.
    std::optional<Unzipped> outcome() const;
    /// Whether any install is at work, so that a test that runs the game's clock fast can keep it to real time.
    static bool anyRunning() { return s_running > 0; }

private:
    void run(std::stop_token stop, const std::string& archive, const std::string& destination, ArchiveKind kind,
             UnzipLimits limits);

    std::atomic<std::uint64_t> m_done = 0;
    std::atomic<std::uint64_t> m_total = 0;
    static inline std::atomic<int> s_running = 0;
    std::atomic<bool> m_finished = false;
    Unzipped m_outcome = Unzipped::Stopped;  // Written before m_finished is set.
    std::jthread m_thread;                   // Last, so that it ends before what it uses.
};

}  // namespace qan
