/*
 * Builds zip archives in a temporary folder through minizip and gives back their bytes. Ordinary
 * entries are packed by the library. Huge entries of zeros are put together from one chunk
 * deflated beforehand and written as often as needed, with the checksum worked out from that
 * chunk's own. So the work depends on the number of chunks, and the memory on the packed size.
 */
#include "support/ZipBytes.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <random>
#include <stdexcept>

#include "io/Files.h"
#include "support/Paths.h"

namespace qan::test {
namespace {

constexpr std::uint64_t kZerosChunk = std::uint64_t{1} << 20;

/// Deflate's output for one chunk of zeros, after which the stream starts afresh: so the same bytes stand for every
/// chunk, and `end` closes a stream of any number of them.
struct DeflatedZeros {
    std::string chunk;
    std::string end;
};

DeflatedZeros deflateZeros() {
    z_stream stream{};
    // Negative window bits give a raw stream without zlib's header and trailer, which is the form
    // that a zip entry holds.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflate does not start");
    }
    std::string zeros(kZerosChunk, '\0');
    const auto run = [&](std::string* input, int flush) {
        std::string output(kZerosChunk, '\0');
        stream.next_in = input ? reinterpret_cast<Bytef*>(input->data()) : nullptr;
        stream.avail_in = input ? static_cast<uInt>(input->size()) : 0;
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        // Room for one chunk is ample, as zeros shrink greatly, so a single call to deflate takes
        // all the input.
        stream.avail_out = static_cast<uInt>(output.size());
        deflate(&stream, flush);
        output.resize(output.size() - stream.avail_out);
        return output;
    };
    DeflatedZeros deflated;
    // A full flush ends on a whole byte and forgets the history, so no copy of the chunk refers
    // back to data before it.
    deflated.chunk = run(&zeros, Z_FULL_FLUSH);
    // Must follow the chunk on the same stream: it adds the final block, without which a reader
    // would find the data cut short.
    deflated.end = run(nullptr, Z_FINISH);
    deflateEnd(&stream);
    return deflated;
}

}  // namespace

std::string zipBytes(const ZipEntries& entries, int level) {
    const TempDir folder;
    const std::string path = folder.path() / "made.zip";
    const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        // Method 0 stores the bytes as they are.
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, level ? Z_DEFLATED : 0, level);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return Files::sharedInstance().read(path).value();
}

std::string zipOfZeros(int entries, std::uint64_t bytesEach) {
    // The size told for an entry must match what its chunks unpack to, so a part of a chunk cannot
    // be served.
    if (bytesEach % kZerosChunk != 0) throw std::invalid_argument("a bomb is made of whole megabytes");
    const DeflatedZeros deflated = deflateZeros();
    const std::string zeros(kZerosChunk, '\0');
    const uLong chunkCrc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));

    const TempDir folder;
    const std::string path = folder.path() / "bomb.zip";
    const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (int entry = 0; entry < entries; ++entry) {
        const std::string name = "zeros" + std::to_string(entry);
        // The last argument marks the entry as raw: what is written goes into the archive without
        // being deflated again.
        zipOpenNewFileInZip2(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             Z_BEST_COMPRESSION, 1);
        uLong crc = 0;
        for (std::uint64_t done = 0; done < bytesEach; done += kZerosChunk) {
            zipWriteInFileInZip(zip, deflated.chunk.data(), static_cast<unsigned>(deflated.chunk.size()));
            // Joins the checksum so far with that of one more chunk, from their values and the
            // length alone. An entry of 2 GiB takes 2048 such steps.
            crc = crc32_combine(crc, chunkCrc, static_cast<z_off_t>(kZerosChunk));
        }
        zipWriteInFileInZip(zip, deflated.end.data(), static_cast<unsigned>(deflated.end.size()));
        // For a raw entry the library has not seen the unpacked data, so its size and checksum
        // must be handed over here.
        zipCloseFileInZipRaw(zip, static_cast<uLong>(bytesEach), crc);
    }
    // Closing writes the directory at the archive's end, so it has to come before the file is read
    // back.
    zipClose(zip, nullptr);
    return Files::sharedInstance().read(path).value();
}

std::string noise(std::size_t size, unsigned seed) {
    // The generator's sequence is fixed by the standard, so a seed gives the same bytes on every
    // run.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

}  // namespace qan::test
