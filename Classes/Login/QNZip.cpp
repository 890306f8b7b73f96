/*
 * Unpacks an archive in two phases, so that old files are replaced only after every entry has been
 * read. Once unzipOpenFile has succeeded, unzipFileToAndOverWrite checks names, sizes and kind
 * before it touches the disk. The Stager then writes each entry to a PendingFile, and these are
 * committed together at the end; an early return destroys the Stager with its files uncommitted.
 * Where the kind replaces its folder, files that the archive does not list are removed last.
 */
#include "Login/QNZip.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <set>

#include "core/Log.h"
#include "io/Files.h"
#include "io/PendingFile.h"
#include "io/ZipReader.h"

namespace qan {
namespace {

// Names are checked, written and compared in this one form, so that "a\b.png" and "a/b.png" mean
// the same entry at each step.
std::string withForwardSlashes(std::string name) {
    std::ranges::replace(name, '\\', '/');
    return name;
}

bool staysInside(const std::string& entryName) {
    const std::string name = withForwardSlashes(entryName);
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string::npos) return false;
    // With a slash added at both ends, one search finds ".." as a whole part anywhere: "../x"
    // becomes "/../x/" and is turned down, while "a..b/c" becomes "/a..b/c/" and passes.
    return ("/" + name + "/").find("/../") == std::string::npos;
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

Unzipped fail(Unzipped outcome, std::string_view reason) {
    log::warn("the archive was not extracted: {}", reason);
    return outcome;
}

// Makes the folders from the outside in: "a/b/c.png" needs "a/" and then "a/b/". A name that ends
// with a slash gets its own folder here too, which is why stage has nothing more to do for it.
Unzipped createFoldersOf(const std::string& destination, const std::string& name) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        const std::string folder = destination + name.substr(0, slash + 1);
        if (isFolder(folder)) continue;
        std::error_code error;
        // The path is tested without its last slash, so that a plain file of that name is found.
        // That case blames the archive, whereas a folder that cannot be made blames the disk.
        if (std::filesystem::exists(folder.substr(0, folder.size() - 1), error)) {
            return fail(Unzipped::Damaged, "a file stands in the place of the folder of " + name);
        }
        if (!QNZip::createDirectory(folder)) return fail(Unzipped::Unwritable, "cannot make a folder of " + name);
    }
    return Unzipped::Done;
}

/// Writes the entries under temporary names, and counts what it has written.
class Stager {
public:
    Stager(ZipReader& archive, const std::string& destination, std::uint64_t total, const QNZip::Progress& progress,
           std::stop_token stop)
        : m_archive(archive), m_destination(destination), m_total(total), m_progress(progress), m_stop(stop) {}

    Unzipped stage(size_t index) {
        const std::string name = withForwardSlashes(m_archive.entryNames()[index]);
        if (const Unzipped folders = createFoldersOf(m_destination, name); folders != Unzipped::Done) return folders;
        if (name.ends_with('/')) return Unzipped::Done;
        // A list does not move its elements as it grows, so each pending file stays where it is
        // until the commit.
        PendingFile& file = m_staged.emplace_back(m_destination + name);
        const bool read = m_archive.read(index, [&](std::string_view bytes) {
            if (m_stop.stop_requested() || !file.write(bytes)) return false;
            m_done += bytes.size();
            if (m_progress) m_progress(m_done, m_total);
            return true;
        });
        // A stop and a failed write both make the callback return false, so `read` alone cannot
        // tell the cause. The stop is asked about first, then the file, and only then is the
        // archive called damaged.
        if (m_stop.stop_requested()) return Unzipped::Stopped;
        if (!file.finish()) return fail(Unzipped::Unwritable, "cannot write " + name);
        return read ? Unzipped::Done : fail(Unzipped::Damaged, name + " is damaged");
    }

    std::list<PendingFile>& staged() { return m_staged; }

private:
    ZipReader& m_archive;
    const std::string& m_destination;
    const std::uint64_t m_total;
    const QNZip::Progress& m_progress;
    std::stop_token m_stop;
    std::list<PendingFile> m_staged;
    std::uint64_t m_done = 0;
};

}  // namespace

QNZip::QNZip(ArchiveKind kind, UnzipLimits limits) : m_kind(std::move(kind)), m_limits(limits) {}
QNZip::~QNZip() = default;

bool QNZip::unzipOpenFile(const std::string& path) {
    m_archive = ZipReader::open(path);
    std::error_code error;
    // The packed size is kept for the ratio check; if it cannot be read, opening counts as failed.
    m_archiveBytes = std::filesystem::file_size(path, error);
    if (m_archive) log::info("{}  entries in the zip file", m_archive->entryNames().size());
    return m_archive != nullptr && !error;
}

bool QNZip::createDirectory(const std::string& path) {
    log::info("QNZip::createDirectory {}", path);
    return Files::sharedInstance().makeFolder(path);
}

// Adds to `total`, so the caller must pass it in as zero.
Unzipped QNZip::checkLimits(std::uint64_t& total) const {
    const auto& names = m_archive->entryNames();
    if (names.size() > m_limits.mostEntries) return fail(Unzipped::Damaged, "it has too many entries");
    for (size_t index = 0; index < names.size(); ++index) {
        // Each size is checked on its own first, so that the sum cannot wrap around.
        const std::uint64_t size = m_archive->entrySize(index);
        if (size > m_limits.mostBytes || (total += size) > m_limits.mostBytes) {
            return fail(Unzipped::Damaged, "it unpacks to more than an update can be");
        }
    }
    // With the default limits, an archive of 10,000 bytes may unpack to 1 MiB freely, but not to 2
    // MiB: 2,097,152 / 100 is 20,971, more than 10,000. Dividing the total avoids a product that
    // could overflow.
    if (total > m_limits.bytesAtAnyRatio && total / m_limits.mostRatio > m_archiveBytes) {
        return fail(Unzipped::Damaged, "it is packed like a bomb");
    }
    return Unzipped::Done;
}

Unzipped QNZip::unzipFileToAndOverWrite(const std::string& destination, const Progress& progress,
                                        std::stop_token stop) {
    if (!m_archive) return fail(Unzipped::Damaged, "it is not open");
    const auto& names = m_archive->entryNames();
    // Names come before the kind, so an entry that leads out ends as Damaged, even if its kind
    // would be refused too.
    if (!std::ranges::all_of(names, staysInside)) {
        return fail(Unzipped::Damaged, "an entry's name leads out of the destination");
    }
    std::uint64_t total = 0;
    if (const Unzipped limits = checkLimits(total); limits != Unzipped::Done) return limits;
    for (const std::string& name : names) {
        if (!m_kind.admits(withForwardSlashes(name))) {
            log::warn("the archive was refused: {} is not of its kind", name);
            return Unzipped::Refused;
        }
    }

    // Its own folder is made only for an archive that is to be written.
    if (!isFolder(destination) && !createDirectory(destination)) {
        return fail(Unzipped::Unwritable, "cannot make the destination");
    }
    Stager stager(*m_archive, destination, total, progress, stop);
    for (size_t index = 0; index < names.size(); ++index) {
        if (const Unzipped staged = stager.stage(index); staged != Unzipped::Done) return staged;
    }
    // Looked at for all files before the first commit, so that a folder in the way is found while
    // nothing has been replaced.
    if (std::ranges::any_of(stager.staged(), isFolder, &PendingFile::path)) {
        return fail(Unzipped::Damaged, "a folder stands in a file's place");
    }
    // The last look at the stop token: a later request does not interrupt the commits.
    if (stop.stop_requested()) return Unzipped::Stopped;
    if (!std::ranges::all_of(stager.staged(), &PendingFile::commit)) {
        return fail(Unzipped::Unwritable, "a file cannot be replaced");
    }
    if (m_kind.replacesFolder) removeUnlisted(destination);
    return Unzipped::Done;
}

void QNZip::removeUnlisted(const std::string& destination) const {
    namespace fs = std::filesystem;
    std::set<fs::path> listed;
    for (const std::string& name : m_archive->entryNames()) {
        // Normalised like the paths found on disk below, since "a//b" would otherwise not match
        // "a/b".
        listed.insert(fs::path(destination + withForwardSlashes(name)).lexically_normal());
    }
    // Paths are gathered first and removed afterwards, so that the walk does not run over a tree
    // that is changing.
    std::vector<fs::path> stale;
    std::vector<fs::path> folders;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(destination, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const fs::path path = entry->path().lexically_normal();
        // symlink_status does not follow links, so a link to a folder counts as a file, and
        // removing it leaves its target alone.
        if (entry->symlink_status(error).type() == fs::file_type::directory) {
            // Joining an empty part adds the final slash that a folder's own entry has in
            // `listed`; without it a listed folder would not be recognised.
            folders.push_back(path / "");
        } else if (!listed.contains(path)) {
            stale.push_back(path);
        }
    }
    for (const fs::path& path : stale) fs::remove(path, error);
    // The deepest first, so that a folder whose folders have gone is empty in its turn; one that holds files stays.
    std::ranges::sort(folders, std::greater{});
    for (const fs::path& folder : folders) {
        if (!listed.contains(folder)) fs::remove(folder, error);
    }
    if (!stale.empty()) log::info("{} files of an earlier archive were removed", stale.size());
}

}  // namespace qan
