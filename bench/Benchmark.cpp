#include "Benchmark.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qan::bench {

void Report::add(const std::string& name, double value) const {
    fmt::print("{}.{}: {:g}\n", m_benchmark, name, std::round(value * 1000) / 1000);
}

void Report::addAtMost(const std::string& name, double value, double target) {
    add(name, value);
    if (value <= target) return;
    fmt::print(stderr, "{}.{} is over its target of {}\n", m_benchmark, name, target);
    m_metTargets = false;
}

std::map<std::string, Benchmark::Run>& Benchmark::all() {
    static std::map<std::string, Run> benchmarks;
    return benchmarks;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double fraction) {
    const auto nth = samples.begin() + std::lround(fraction * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

}  // namespace qan::bench
