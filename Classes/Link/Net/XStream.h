#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace qan {

using ByteSpan = std::span<const uint8_t>;

/// The bytes that a frame's writer or reader works on.
class XStream {
public:
    ByteSpan getStreamData() const { return m_data; }
    size_t getDataLength() const { return m_data.size(); }

protected:
    explicit XStream(std::vector<uint8_t> data = {}) : m_data(std::move(data)) {}

    std::vector<uint8_t> m_data;
};

}  // namespace qan
