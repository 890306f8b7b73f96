/*
 * Decodes the cell numbers of a tile layer from text. CSV is parsed directly; base64 becomes
 * bytes, is unpacked if compressed, and is then joined into 32-bit cells. Failures show as an
 * empty result.
 */
#include "io/TileCells.h"

#include <zlib.h>

#include <charconv>

namespace qan {
namespace {

using Bytes = std::vector<uint8_t>;
using Cells = std::vector<uint32_t>;

constexpr size_t kBytesPerCell = 4;
// Adding 32 to the window bits makes zlib detect a zlib or gzip header by itself.
constexpr int kZlibOrGzip = MAX_WBITS + 32;

Cells fromCsv(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    Cells cells;
    for (size_t at = text.find_first_not_of(kSeparators); at != std::string_view::npos;) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), cells.emplace_back());
        // One bad entry discards the whole list, so later cells cannot shift.
        if (error != std::errc()) return {};
        at = text.find_first_not_of(kSeparators, static_cast<size_t>(end - text.data()));
    }
    return cells;
}

Bytes fromBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    size_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t digit = kDigits.find(character);
        // Skips line breaks, blanks and the padding signs.
        if (digit == std::string_view::npos) continue;
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // The cast keeps the lowest 8 bits, so older bits above them do no harm. "AQID" has the
        // digits 0, 16, 8, 3 and gives the bytes 1, 2, 3.
        bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
    }
    return bytes;
}

Bytes inflated(Bytes packed, size_t largestSize) {
    Bytes bytes(largestSize);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return {};
    // The stream must end within the buffer: data that is cut short or unpacks to more than
    // `largestSize` gives nothing.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(whole ? stream.total_out : 0);
    inflateEnd(&stream);
    return bytes;
}

Cells fromLittleEndian(const Bytes& bytes) {
    // Bytes that do not fill a cell are dropped: 10 bytes give 2 cells. The bytes 1, 1, 0, 0 make
    // 257 on any machine.
    Cells cells(bytes.size() / kBytesPerCell);
    for (size_t index = 0; index < cells.size() * kBytesPerCell; ++index) {
        cells[index / kBytesPerCell] |= uint32_t{bytes[index]} << (index % kBytesPerCell * 8);
    }
    return cells;
}

}  // namespace

// `expectedCount` limits compressed data alone; the other forms give as many cells as the text
// holds.
Cells decodeTileCells(std::string_view text, std::string_view encoding, std::string_view compression,
                      size_t expectedCount) {
    if (encoding == "csv") return fromCsv(text);
    if (encoding != "base64") return {};
    if (compression.empty()) return fromLittleEndian(fromBase64(text));
    return fromLittleEndian(inflated(fromBase64(text), expectedCount * kBytesPerCell));
}

}  // namespace qan
