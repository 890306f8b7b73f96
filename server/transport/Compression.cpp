/*
 * Packs bytes with zlib, as a gzip stream or as the entries of a zip archive, and unpacks gzip
 * within a size limit. Both packers share one single-call deflate and differ in the window value,
 * which selects the wrapper. The archive is laid out as entries, directory and end record, with
 * the directory gathered while the entries are written.
 */
#include "transport/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

#include "transport/ByteWriter.h"

namespace qan::server {
namespace {

// zlib takes 16 added to the window bits as a gzip wrapper, and negative bits as bare deflate
// data, the form that a zip entry holds.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kRawWindow = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

constexpr std::uint32_t kLocalHeaderMark = 0x04034b50;
constexpr std::uint32_t kDirectoryEntryMark = 0x02014b50;
constexpr std::uint32_t kDirectoryEndMark = 0x06054b50;
constexpr int kZipVersion = 20;
constexpr int kEarliestZipDate = 0x21;

using ZipWriter = ByteWriter<std::endian::little>;

z_stream streamOver(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

std::string deflated(std::string_view bytes, int window) {
    z_stream stream = streamOver(bytes);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // The bound depends on the wrapper, so it is asked after the init. With that much room one
    // Z_FINISH call ends the stream, and no loop is needed.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// The fields that an entry's local header shares with its line in the directory.
std::string describeEntry(std::string_view name, std::string_view contents, std::string_view packed) {
    ZipWriter fields;
    fields.u16(kZipVersion).u16(0).u16(Z_DEFLATED);  // version needed, flags, method
    fields.u16(0).u16(kEarliestZipDate);
    fields.u32(checksum(contents)).u32(packed.size()).u32(contents.size());
    fields.u16(name.size()).u16(0);  // no extra field
    return fields.bytes();
}

}  // namespace

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string gzip(std::string_view bytes) {
    return deflated(bytes, kGzipWindow);
}

std::optional<std::string> gunzip(std::string_view bytes, std::size_t limit) {
    z_stream stream = streamOver(bytes);
    int status = inflateInit2(&stream, kGzipWindow);
    std::string plain;
    std::array<char, 16384> block;
    // At exactly the limit it goes on, since the stream's end may still have to be read. Empty or
    // truncated input stops making progress, which ends the loop without Z_STREAM_END.
    while (status == Z_OK && plain.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(block.data(), block.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || plain.size() > limit) return std::nullopt;
    return plain;
}

std::string zip(const FileSet& files) {
    ZipWriter archive;
    ZipWriter directory;
    for (const auto& [name, contents] : files) {
        const std::string packed = deflated(contents, kRawWindow);
        const std::string fields = describeEntry(name, contents, packed);
        directory.u32(kDirectoryEntryMark).u16(kZipVersion).raw(fields);
        directory.u16(0).u16(0).u16(0).u32(0);  // no comment, first disk, no attributes
        // An entry's offset is the archive's size before its local header is added, so this comes
        // first. With a one-byte name and 10 packed bytes, the first entry takes 30 + 1 + 10 bytes
        // and the second starts at 41.
        directory.u32(archive.bytes().size()).raw(name);
        archive.u32(kLocalHeaderMark).raw(fields).raw(name).raw(packed);
    }
    const std::size_t directoryOffset = archive.bytes().size();
    archive.raw(directory.bytes());
    archive.u32(kDirectoryEndMark).u16(0).u16(0).u16(files.size()).u16(files.size());
    archive.u32(directory.bytes().size()).u32(directoryOffset).u16(0);
    return archive.bytes();
}

}  // namespace qan::server
