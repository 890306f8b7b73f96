#pragma once

#include <string>

namespace qan::test {

/// Whether a text holds something never meant for a player: a text key, a file name or an unfilled placeholder.
bool looksRaw(const std::string& text);

}  // namespace qan::test
