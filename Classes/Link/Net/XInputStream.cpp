/*
 * Decodes big-endian values from a frame's body; every read goes through take(), which alone
 * checks the bounds and advances.
 */
#include "Net/XInputStream.h"

namespace qan {

uint8_t XInputStream::readByte() {
    return static_cast<uint8_t>(readBigEndian(sizeof(uint8_t)));
}

int16_t XInputStream::readShort() {
    return static_cast<int16_t>(readBigEndian(sizeof(int16_t)));
}

int32_t XInputStream::readInt() {
    return static_cast<int32_t>(readBigEndian(sizeof(int32_t)));
}

int64_t XInputStream::readLong() {
    return static_cast<int64_t>(readBigEndian(sizeof(int64_t)));
}

std::string XInputStream::readUTF() {
    const int16_t length = readShort();
    if (length < 0) {
        fail();
        return {};
    }
    const ByteSpan bytes = take(length);
    return {bytes.begin(), bytes.end()};
}

ByteSpan XInputStream::take(size_t count) {
    // Nothing is consumed in part: with 3 bytes left, readInt() gives 0 and fails.
    if (count > remaining()) {
        fail();
        return {};
    }
    const ByteSpan bytes = getStreamData().subspan(m_position, count);
    m_position += count;
    return bytes;
}

uint64_t XInputStream::readBigEndian(size_t width) {
    uint64_t value = 0;
    // Bytes 01 02 give 1 << 8 | 2 = 258.
    for (const uint8_t byte : take(width)) value = value << 8 | byte;
    return value;
}

void XInputStream::fail() {
    // With nothing remaining, every later read of a byte or more fails too.
    m_position = m_data.size();
    m_failed = true;
}

}  // namespace qan
