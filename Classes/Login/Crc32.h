#pragma once

#include <cstddef>
#include <cstdint>

namespace qan {

/// The standard CRC-32 of a buffer.
uint32_t crc32code(const char* data, std::size_t length);

}  // namespace qan
