#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qan::server {

/// Appends integers of a fixed byte order, and raw bytes, to a buffer.
template <std::endian Order = std::endian::big>
class ByteWriter {
public:
    ByteWriter& u8(std::uint64_t value) { return integer(value, 1); }
    ByteWriter& u16(std::uint64_t value) { return integer(value, 2); }
    ByteWriter& u32(std::uint64_t value) { return integer(value, 4); }
    ByteWriter& u64(std::uint64_t value) { return integer(value, 8); }

    ByteWriter& raw(std::string_view bytes) {
        m_bytes += bytes;
        return *this;
    }

    /// A text behind its 16-bit length, which is written for an empty text too.
    ByteWriter& text(std::string_view value) { return u16(value.size()).raw(value); }

    const std::string& bytes() const { return m_bytes; }

private:
    ByteWriter& integer(std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t byte = Order == std::endian::big ? width - 1 - i : i;
            m_bytes += static_cast<char>(value >> (8 * byte));
        }
        return *this;
    }

    std::string m_bytes;
};

}  // namespace qan::server
