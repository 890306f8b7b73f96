// qan-bench [name...] runs the named benchmarks, or all. It fails when a figure misses its target.

#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "Benchmark.h"
#include "core/Log.h"
#include "core/Singleton.h"

using namespace qan;
using bench::Benchmark;

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The game that a benchmark plays keeps away from the keyring of whoever runs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    log::setPrintLevel(log::Level::Warn);

    std::vector<std::string> known;
    for (const auto& [name, entry] : Benchmark::all()) known.push_back(name);
    const std::vector<std::string> chosen = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : known;

    bool metTargets = true;
    for (const std::string& name : chosen) {
        if (!Benchmark::all().contains(name)) {
            fmt::print(stderr, "There is no benchmark \"{}\". There are: {}\n", name, fmt::join(known, ", "));
            return EXIT_FAILURE;
        }
        const Benchmark::Entry& entry = Benchmark::all().at(name);
        bench::Report report(entry.naming == Benchmark::Naming::Prefixed ? name : "");
        try {
            entry.run(report);
        } catch (const std::exception& error) {
            fmt::print(stderr, "The benchmark \"{}\" stopped: {}\n", name, error.what());
            return EXIT_FAILURE;
        }
        purgeSingletons();
        metTargets = metTargets && report.metTargets();
    }
    return metTargets ? EXIT_SUCCESS : EXIT_FAILURE;
}
