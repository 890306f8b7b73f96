// qan-bench [name...] runs the named benchmarks, or all. It fails when a figure misses its target.

#include <fmt/format.h>

#include <cstdlib>

#include "Benchmark.h"
#include "core/Log.h"
#include "core/Singleton.h"

using namespace qan;
using bench::Benchmark;

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    log::setPrintLevel(log::Level::Warn);

    std::vector<std::string> known;
    for (const auto& [name, run] : Benchmark::all()) known.push_back(name);
    const std::vector<std::string> chosen = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : known;

    bool metTargets = true;
    for (const std::string& name : chosen) {
        if (!Benchmark::all().contains(name)) {
            fmt::print(stderr, "There is no benchmark \"{}\". There are: {}\n", name, fmt::join(known, ", "));
            return EXIT_FAILURE;
        }
        bench::Report report(name);
        Benchmark::all().at(name)(report);
        purgeSingletons();
        metTargets = metTargets && report.metTargets();
    }
    return metTargets ? EXIT_SUCCESS : EXIT_FAILURE;
}
