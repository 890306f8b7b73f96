#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qan::test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// An archive of these names and contents. At level 0 the contents can be found, and damaged, in its bytes.
std::string zipBytes(const ZipEntries& entries, int level = 6);

/// A bomb: an archive of `entries` files of `bytesEach` zero bytes, each packed to about a thousandth of that, with
/// their sizes and checksums told honestly. It is made without ever holding the zeros, so a large one is quick.
std::string zipOfZeros(int entries, std::uint64_t bytesEach);

/// Bytes that no packer can shrink.
std::string noise(std::size_t size, unsigned seed = 1);

}  // namespace qan::test
