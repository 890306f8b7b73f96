/*
 * Walks the archive's list of entries once on opening, then unpacks single entries by jumping to
 * their remembered positions. `listCurrentEntry` adds to the names and the entries in step, so an
 * index means the same in both. The one minizip handle also holds the entry being read, so a sink
 * must not read from the same reader.
 */
#include "io/ZipReader.h"

#include <minizip/unzip.h>

#include <array>

namespace qan {
namespace {

constexpr unsigned kChunkSize = 64 * 1024;

struct Entry {
    unz64_file_pos position;
    ZPOS64_T size;
};

}  // namespace

struct ZipReader::Archive {
    unzFile file = nullptr;
    std::vector<Entry> entries;
};

ZipReader::ZipReader() : m_archive(std::make_unique<Archive>()) {}

ZipReader::~ZipReader() {
    if (m_archive->file) unzClose(m_archive->file);
}

std::unique_ptr<ZipReader> ZipReader::open(const std::string& path) {
    // `make_unique` cannot reach the private constructor.
    std::unique_ptr<ZipReader> reader(new ZipReader);
    reader->m_archive->file = unzOpen64(path.c_str());
    if (!reader->m_archive->file || !reader->listEntries()) return nullptr;
    return reader;
}

std::uint64_t ZipReader::entrySize(size_t index) const {
    return m_archive->entries.at(index).size;
}

bool ZipReader::read(size_t index, const Sink& sink) {
    const unzFile file = m_archive->file;
    const Entry& entry = m_archive->entries.at(index);
    if (unzGoToFilePos64(file, &entry.position) != UNZ_OK || unzOpenCurrentFile(file) != UNZ_OK) return false;

    std::array<char, kChunkSize> chunk;
    ZPOS64_T total = 0;
    int count = 0;
    // `count` ends as 0 at the end of the entry, negative after an error and positive after the
    // `break`, which lets the last line tell a full read from the others.
    while ((count = unzReadCurrentFile(file, chunk.data(), kChunkSize)) > 0) {
        total += static_cast<ZPOS64_T>(count);
        // A stream that inflates past its stated size is a bomb, and not one byte more goes on.
        if (total > entry.size || !sink({chunk.data(), static_cast<size_t>(count)})) break;
    }
    // Closing checks the checksum only of an entry that was read to its stated size.
    return unzCloseCurrentFile(file) == UNZ_OK && count == 0 && total == entry.size;
}

bool ZipReader::listEntries() {
    int status = unzGoToFirstFile(m_archive->file);
    while (status == UNZ_OK) {
        if (!listCurrentEntry()) return false;
        status = unzGoToNextFile(m_archive->file);
    }
    // Another status means that the list broke off before its end.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipReader::listCurrentEntry() {
    const unzFile file = m_archive->file;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // The first query gives the name's length; the second fills a buffer of just that length, to
    // which minizip adds no terminating null.
    std::string& name = m_names.emplace_back(info.size_filename, '\0');
    Entry& entry = m_archive->entries.emplace_back(Entry{{}, info.uncompressed_size});
    return unzGetCurrentFileInfo64(file, nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK &&
           unzGetFilePos64(file, &entry.position) == UNZ_OK;
}

}  // namespace qan
