/*
 * Turns the command line and the environment into an Options, or into a StartupError with one line
 * for the player. The flags are first parsed into optionals, so that one left out can be told from
 * one given. After that the size is checked, the server's name is resolved and the data folder is
 * chosen.
 */
#include "Options.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "StartupError.h"
#include "Window.h"
#include "WindowShake.h"

namespace qan::shell {
namespace {

constexpr int kLongestSide = 8192;

void readSize(const std::string& text, Options& options) {
    std::istringstream input(text);
    char times = 0;
    // Reading the second number must reach the end of the text: "800x600" passes, while
    // "800x600px" stops at the "p" and is refused.
    const bool wellFormed = input >> options.width >> times >> options.height && times == 'x' && input.eof();
    // The least sizes belong to their own sides: 480x320 fits, but 320x480 is too narrow.
    const bool fits = options.width >= Window::kLeastWidth && options.height >= Window::kLeastHeight &&
                      std::max(options.width, options.height) <= kLongestSide;
    if (wellFormed && fits) return;
    throw StartupError(fmt::format("--size takes WIDTHxHEIGHT from {0}x{1} to {2}x{2}, not \"{3}\"",
                                   Window::kLeastWidth, Window::kLeastHeight, kLongestSide, text));
}

/// The link looks up no names, so that is done here.
std::string findHost(const std::string& address) {
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &wanted, &found) != 0) {
        throw StartupError(fmt::format("--server takes a host's name or IPv4 address, not \"{}\"", address));
    }
    char ip[INET_ADDRSTRLEN] = {};
    // Only the first address found is used. Its text is copied into ip, so the list can be freed
    // before returning.
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, ip, sizeof ip);
    freeaddrinfo(found);
    return ip;
}

std::filesystem::path folderFrom(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value gives an empty path, which defaultDataDir takes as absent.
    return value && *value == '/' ? value : "";
}

std::filesystem::path defaultDataDir() {
    // With XDG_DATA_HOME at /data the folder is /data/qan, and HOME is not consulted.
    if (const auto data = folderFrom("XDG_DATA_HOME"); !data.empty()) return data / "qan";
    if (const auto home = folderFrom("HOME"); !home.empty()) return home / ".local/share/qan";
    throw StartupError("there is no home folder to save in: name one with --data-dir");
}

}  // namespace

std::optional<Options> readOptions(int argc, const char* const* argv) {
    std::optional<std::string> size;
    std::optional<std::string> dataDir;
    std::optional<std::string> server;
    CLI::App flags("Qan, a pet role-playing game. The mouse is your finger.", "qan");
    flags.footer(
        fmt::format("{} shakes the window, as a phone is shaken: tap it for a gentle shake, hold it down for a "
                    "hard one.",
                    kShakeKeyName));
    flags.add_option("--size", size, "The window's size (1136x640)")->type_name("WxH");
    flags.add_option("--data-dir", dataDir, "Where progress is kept (qan under XDG_DATA_HOME)")->type_name("DIR");
    flags.add_option("--server", server, "Play on this host, not on the built-in server")->type_name("ADDRESS");
    std::optional<int> writesBeforeDeath;
    // Left out of the help: it is for tests.
    flags.add_option("--die-after-writes", writesBeforeDeath)->group("");
    // CallForHelp is itself a ParseError, so it must be caught first, or a plea for help would be
    // reported as a bad flag.
    try {
        flags.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", flags.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{} (see --help)", error.what()));
    }

    Options options;
    if (size) readSize(*size, options);
    if (server) options.serverIp = findHost(*server);
    // The environment is read only without --data-dir, so a process with no home folder can still
    // start when the flag names one.
    options.dataDir = dataDir ? std::filesystem::path(*dataDir) : defaultDataDir();
    options.writesBeforeDeath = writesBeforeDeath;
    return options;
}

}  // namespace qan::shell
