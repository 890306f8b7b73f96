#pragma once

#include <string>

#include "Net/XStream.h"

namespace qan {

/// Reads the body of a frame. A read that the bytes cannot satisfy gives zero or an empty text and fails the stream
/// for good, so a caller reads a whole record and asks failed() once. A loop over a count that the peer sent must
/// also stop at failed().
class XInputStream : public XStream {
public:
    explicit XInputStream(std::vector<uint8_t> data = {}) : XStream(std::move(data)) {}

    uint8_t readByte();
    int16_t readShort();
    int32_t readInt();
    int64_t readLong();
    /// A signed 16-bit length and that many bytes.
    std::string readUTF();
    void fastForward(size_t count) { take(count); }

    size_t remaining() const { return m_data.size() - m_position; }
    bool failed() const { return m_failed; }

private:
    ByteSpan take(size_t count);
    uint64_t readBigEndian(size_t width);
    void fail();

    size_t m_position = 0;
    bool m_failed = false;
};

}  // namespace qan
