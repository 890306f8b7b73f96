#include <fmt/core.h>

#include <sys/resource.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <random>

#include "DeathAtWrite.h"
#include "LocalServer.h"
#include "PackageDir.h"

namespace {

using qan::server::LocalServer;

constexpr std::uint16_t kGatewayPort = 18889;
constexpr std::uint16_t kWebPort = 12223;

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir;
    std::string packageDir = qan::server::defaultPackageDir();
    LocalServer::Options options{.gatewayPort = kGatewayPort, .webPort = kWebPort, .seed = std::random_device()()};

    CLI::App flags("The local server of Qan. It listens on the loopback interface only.");
    flags.add_option("--data-dir", dataDir, "Where the save is kept")->required();
    flags.add_option("--package-dir", packageDir, "The game's package")->capture_default_str();
    flags.add_option("--gateway-port", options.gatewayPort, "0 for any free port")->capture_default_str();
    flags.add_option("--web-port", options.webPort, "0 for any free port")->capture_default_str();
    flags.add_option("--seed", options.seed, "Makes every chance repeatable");
    int writesBeforeDeath = -1;
    // For tests of a crash in the midst of a save; left out of the help.
    flags.add_option("--die-after-writes", writesBeforeDeath)->group("");
    // For benchmarks of many players at once, beyond the cap that keeps a loopback server small.
    flags.add_option("--connections", options.limits.connections)->group("");
    CLI11_PARSE(flags, argc, argv);
    options.dataDir = dataDir;
    options.packageDir = packageDir;
    if (writesBeforeDeath >= 0) options.saveWriteGate = qan::server::deathAtWrite(writesBeforeDeath);

    // Each connection holds two file handles, its socket and the writer's copy of it: a server asked for more
    // connections than the usual soft limit allows takes what the hard limit grants.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }

    // Blocked before the server's threads start, so that the signals reach only the wait below.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    std::string error;
    const std::unique_ptr<LocalServer> server = LocalServer::start(options, error);
    if (!server) {
        fmt::print(stderr, "qan-server: {}\n", error);
        return EXIT_FAILURE;
    }
    fmt::print("Gateway on {0}:{1}, web service on {0}:{2}\n", LocalServer::kAddress, server->gatewayPort(),
               server->webPort());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&endSignals, &signal);
    return EXIT_SUCCESS;
}
