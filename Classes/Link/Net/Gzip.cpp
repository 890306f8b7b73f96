/*
 * Packs and unpacks gzip data in memory with zlib, and gives back a result only if it is complete
 * and within the caller's limit. Both functions read the input in place through streamOver and let
 * growOutput point zlib at the free end of the output.
 */
#include "Net/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace qan {
namespace {

// 15 asks zlib for its largest window, and the 16 added to it selects the gzip wrapper instead of
// the zlib one.
constexpr int kGzipWindowBits = 31;
constexpr int kMemoryLevel = 8;
constexpr size_t kFirstOutputSize = 4096;

z_stream streamOver(std::span<const uint8_t> input) {
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

// A resize may move the buffer, so next_out is worked out afresh from the bytes already written.
void growOutput(z_stream& stream, std::vector<uint8_t>& output, size_t size) {
    output.resize(size);
    stream.next_out = output.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(size - stream.total_out);
}

}  // namespace

std::optional<std::vector<uint8_t>> gzcompress(std::span<const uint8_t> input, size_t limit) {
    if (input.empty()) return std::nullopt;
    z_stream stream = streamOver(input);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::nullopt;
    }
    std::vector<uint8_t> output;
    // With all the room given at once, one deflate call must finish; anything but Z_STREAM_END
    // means that the result did not fit.
    growOutput(stream, output, limit);
    const int result = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return output;
}

std::optional<std::vector<uint8_t>> gzdecompress(std::span<const uint8_t> input, size_t limit) {
    z_stream stream = streamOver(input);
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
    std::vector<uint8_t> output;
    int result = Z_OK;
    // One byte of room past the limit tells content that just fits from content that does not.
    while (result == Z_OK && stream.total_out <= limit) {
        // With a limit of 10000 the sizes run 4096, 8192, 10001.
        growOutput(stream, output, std::min(std::max(2 * output.size(), kFirstOutputSize), limit + 1));
        result = inflate(&stream, Z_SYNC_FLUSH);
    }
    output.resize(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || output.size() > limit) return std::nullopt;
    return output;
}

}  // namespace qan
