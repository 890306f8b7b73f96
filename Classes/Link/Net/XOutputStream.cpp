/*
 * Builds a frame's bytes by appending to one buffer; only the positioned writeData() inserts, and
 * compressData() replaces the whole content.
 */
#include "Net/XOutputStream.h"

#include <fmt/format.h>
#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <limits>

#include "Net/Gzip.h"

namespace qan {

void XOutputStream::writeShort(int16_t value) {
    writeBigEndian(value, sizeof value);
}

void XOutputStream::writeInt(int32_t value) {
    writeBigEndian(value, sizeof value);
}

void XOutputStream::writeLong(int64_t value) {
    writeBigEndian(value, sizeof value);
}

void XOutputStream::writeUTF(std::string_view text) {
    if (text.empty()) return;
    // Cuts at 32767 bytes, not characters, so a multi-byte character at the limit may be split.
    text = text.substr(0, std::numeric_limits<int16_t>::max());
    writeShort(static_cast<int16_t>(text.size()));
    writeData(text);
}

void XOutputStream::writeData(std::string_view bytes) {
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
}

void XOutputStream::writeData(ByteSpan bytes, size_t position) {
    // A position past the end is clamped, which makes the insertion an append.
    m_data.insert(m_data.begin() + std::min(position, m_data.size()), bytes.begin(), bytes.end());
}

void XOutputStream::writeProtobuf(const google::protobuf::MessageLite& message) {
    writeData(message.SerializeAsString());
}

bool XOutputStream::compressData() {
    // The second argument bounds the result: 100 bytes may become at most 200. The content is
    // replaced only after success.
    auto compressed = gzcompress(m_data, 2 * m_data.size());
    if (!compressed) return false;
    m_data = std::move(*compressed);
    return true;
}

std::string XOutputStream::description() const {
    return fmt::format("{:02X}", fmt::join(m_data, ""));
}

void XOutputStream::writeBigEndian(int64_t value, int width) {
    // Highest byte first: 258 in width 2 writes 258 >> 8 = 1, then 2.
    for (int index = width - 1; index >= 0; --index) writeByte(static_cast<uint8_t>(value >> (8 * index)));
}

}  // namespace qan
