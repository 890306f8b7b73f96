#include "Login/QNZip.h"

#include <algorithm>
#include <filesystem>
#include <list>

#include "core/Log.h"
#include "io/Files.h"
#include "io/PendingFile.h"
#include "io/ZipReader.h"

namespace qan {
namespace {

std::string withForwardSlashes(std::string name) {
    std::ranges::replace(name, '\\', '/');
    return name;
}

bool staysInside(const std::string& entryName) {
    const std::string name = withForwardSlashes(entryName);
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string::npos) return false;
    return ("/" + name + "/").find("/../") == std::string::npos;
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool createFoldersOf(const std::string& destination, const std::string& name) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        const std::string folder = destination + name.substr(0, slash + 1);
        if (!isFolder(folder) && !QNZip::createDirectory(folder)) return false;
    }
    return true;
}

bool stageEntry(ZipReader& archive, size_t index, const std::string& destination, std::list<PendingFile>& staged) {
    const std::string name = withForwardSlashes(archive.entryNames()[index]);
    if (!createFoldersOf(destination, name)) return false;
    if (name.ends_with('/')) return true;
    PendingFile& file = staged.emplace_back(destination + name);
    return archive.read(index, [&file](std::string_view bytes) { return file.write(bytes); }) && file.finish();
}

bool fail(std::string_view reason) {
    log::warn("the archive was not extracted: {}", reason);
    return false;
}

}  // namespace

QNZip::QNZip() = default;
QNZip::~QNZip() = default;

bool QNZip::unzipOpenFile(const std::string& path) {
    m_archive = ZipReader::open(path);
    if (m_archive) log::info("{}  entries in the zip file", m_archive->entryNames().size());
    return m_archive != nullptr;
}

bool QNZip::createDirectory(const std::string& path) {
    log::info("QNZip::createDirectory {}", path);
    return Files::sharedInstance().makeFolder(path);
}

bool QNZip::unzipFileToAndOverWrite(const std::string& destination) {
    if (!m_archive) return fail("it is not open");
    const auto& names = m_archive->entryNames();
    if (!std::ranges::all_of(names, staysInside)) return fail("an entry's name leads out of the destination");

    std::list<PendingFile> staged;
    for (size_t index = 0; index < names.size(); ++index) {
        if (!stageEntry(*m_archive, index, destination, staged)) return fail("cannot read or write " + names[index]);
    }
    if (std::ranges::any_of(staged, isFolder, &PendingFile::path)) return fail("a folder stands in a file's place");
    return std::ranges::all_of(staged, &PendingFile::commit) || fail("a file cannot be replaced");
}

}  // namespace qan
