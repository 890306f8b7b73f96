#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qan::test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// An archive of these names and contents. At level 0 the contents can be found, and damaged, in its bytes.
std::string zipBytes(const ZipEntries& entries, int level = 6);

}  // namespace qan::test
