#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qan::shell {

/// What the flags and the environment ask of the desktop program.
struct Options {
    int width = 1136;
    int height = 640;
    std::filesystem::path dataDir;
    /// A dotted IPv4 address; empty for the embedded local server.
    std::string serverIp;
    /// For tests of a crash: the program kills itself at the next step of writing a file after this many.
    std::optional<int> writesBeforeDeath;
};

/// Nothing when help was asked for, and has been printed. Throws a `StartupError` for a bad flag.
std::optional<Options> readOptions(int argc, const char* const* argv);

}  // namespace qan::shell
