#pragma once

#include <string>
#include <string_view>

#include "Net/XStream.h"

namespace google::protobuf {
class MessageLite;
}

namespace qan {

/// Writes the body of a frame: big-endian integers, strings and protocol messages.
class XOutputStream : public XStream {
public:
    void writeByte(uint8_t value) { m_data.push_back(value); }
    void writeShort(int16_t value);
    void writeInt(int32_t value);
    void writeLong(int64_t value);
    /// A 16-bit length and the bytes, cut to what the length can say. An empty text writes nothing, not even a length.
    void writeUTF(std::string_view text);
    /// Appends bytes as they are.
    void writeData(std::string_view bytes);
    /// Inserts bytes, moving up what follows `position`.
    void writeData(ByteSpan bytes, size_t position);
    /// Appends the message with no length before it.
    void writeProtobuf(const google::protobuf::MessageLite& message);

    /// Gzips the content. False, with nothing changed, when that would more than double it.
    bool compressData();
    /// The content in hexadecimal.
    std::string description() const;

private:
    void writeBigEndian(int64_t value, int width);
};

}  // namespace qan
