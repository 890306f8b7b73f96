/*
 * Reads the options, then builds and runs the game; a request for help ends in success, a
 * StartupError in one line on stderr and failure.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "DesktopGame.h"
#include "PackageDir.h"
#include "StartupError.h"

int main(int argc, char** argv) {
    using namespace qan;
    try {
        if (const auto options = shell::readOptions(argc, argv)) {
            shell::DesktopGame(*options, server::defaultPackageDir()).run();
        }
        return EXIT_SUCCESS;
    } catch (const shell::StartupError& error) {
        fmt::print(stderr, "qan: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
