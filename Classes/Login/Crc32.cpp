/*
 * Runs zlib's CRC-32 over the buffer in one call, starting from zero.
 */
#include "Login/Crc32.h"

#include <zlib.h>

namespace qan {

uint32_t crc32code(const char* data, std::size_t length) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(data), length));
}

}  // namespace qan
