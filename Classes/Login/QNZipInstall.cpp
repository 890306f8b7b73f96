/*
 * Runs one archive through QNZip on a worker thread while the main thread polls it. The work
 * starts in the constructor, reports its byte counts through atomics, and hands over its result by
 * setting m_finished.
 */
#include "Login/QNZipInstall.h"

#include <filesystem>

namespace qan {

QNZipInstall::QNZipInstall(std::string archive, std::string destination, ArchiveKind kind, UnzipLimits limits)
    : m_thread([this, archive = std::move(archive), destination = std::move(destination), kind = std::move(kind),
                limits](std::stop_token stop) { run(stop, archive, destination, kind, limits); }) {}

QNZipInstall::~QNZipInstall() = default;

float QNZipInstall::progress() const {
    const std::uint64_t total = m_total;
    // The total stays 0 until the first bytes are reported, which must not become a division by
    // zero.
    return total == 0 ? 0 : static_cast<float>(static_cast<double>(m_done) / static_cast<double>(total));
}

std::optional<Unzipped> QNZipInstall::outcome() const {
    // Pairs with the release in run(): whoever sees true also sees m_outcome, which is not atomic
    // itself.
    if (!m_finished.load(std::memory_order_acquire)) return std::nullopt;
    return m_outcome;
}

void QNZipInstall::run(std::stop_token stop, const std::string& archive, const std::string& destination,
                       ArchiveKind kind, UnzipLimits limits) {
    ++s_running;
    {
        // The block destroys the extractor, and so closes the archive, before the file is removed.
        QNZip zip(std::move(kind), limits);
        m_outcome = zip.unzipOpenFile(archive) ? zip.unzipFileToAndOverWrite(
                                                     destination,
                                                     [this](std::uint64_t done, std::uint64_t total) {
                                                         m_total = total;
                                                         m_done = done;
                                                     },
                                                     stop)
                                               : Unzipped::Damaged;
    }
    // A bad archive would only fail again, and a good one has done its work.
    std::error_code error;
    std::filesystem::remove(archive, error);
    m_finished.store(true, std::memory_order_release);
    --s_running;
}

}  // namespace qan
