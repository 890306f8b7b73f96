#include "Benchmark.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace qan::bench {

std::string Report::fullName(const std::string& name) const {
    return m_prefix.empty() ? name : fmt::format("{}.{}", m_prefix, name);
}

void Report::add(const std::string& name, double value) const {
    fmt::print("{}: {:g}\n", fullName(name), std::round(value * 1000) / 1000);
    std::fflush(stdout);
}

void Report::addAtMost(const std::string& name, double value, double target) {
    add(name, value);
    if (value <= target) return;
    fmt::print(stderr, "{} is over its target of {}\n", fullName(name), target);
    m_metTargets = false;
}

std::map<std::string, Benchmark::Entry>& Benchmark::all() {
    static std::map<std::string, Entry> benchmarks;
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
