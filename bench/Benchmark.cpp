/*
 * Gives the benchmarks their printing, target checks, register, timing and percentiles. A
 * Benchmark enters its run function in the shared map when it is constructed, and that function
 * writes its figures to a Report, which remembers a missed target for good. Percentiles come
 * either from a whole vector of samples or from a Tally, which counts samples by value.
 */
#include "Benchmark.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace qan::bench {

std::string Report::fullName(const std::string& name) const {
    return m_prefix.empty() ? name : fmt::format("{}.{}", m_prefix, name);
}

void Report::add(const std::string& name, double value) const {
    // Three decimals are kept, so 1.23456 prints as 1.235; targets are compared with the unrounded
    // value.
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
    // Made at the first call, because global Benchmark objects in different source files are
    // constructed in no fixed order.
    static std::map<std::string, Entry> benchmarks;
    return benchmarks;
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double fraction) {
    // The nearest rank: the median of five samples is index 2, and of four it is lround(1.5), also
    // index 2, the upper of the middle two.
    const auto nth = samples.begin() + std::lround(fraction * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, nth);
    return *nth;
}

// One place more than the steps, as zero has its own: a step of 0.5 up to 10 makes 21.
Tally::Tally(double step, double countedUpTo)
    : m_step(step), m_counts(static_cast<std::size_t>(std::lround(countedUpTo / step)) + 1) {}

void Tally::add(double sample) {
    ++m_size;
    const long place = std::lround(std::max(sample, 0.0) / m_step);
    if (place < static_cast<long>(m_counts.size())) {
        ++m_counts[place];
    } else {
        m_beyond.push_back(sample);
    }
}

double Tally::percentile(double fraction) const {
    if (m_size == 0) throw std::logic_error("A percentile of no samples");
    std::size_t nth = std::lround(fraction * static_cast<double>(m_size - 1));
    for (std::size_t place = 0; place < m_counts.size(); ++place) {
        // With counts 2 and 3, nth 3 passes the first place, becomes 1, and falls in the second.
        if (nth < m_counts[place]) return static_cast<double>(place) * m_step;
        nth -= m_counts[place];
    }
    std::vector<double> beyond = m_beyond;
    // What remains of nth indexes the values beyond the range, which are all larger than the
    // counted ones.
    std::ranges::nth_element(beyond, beyond.begin() + static_cast<std::ptrdiff_t>(nth));
    return beyond[nth];
}

}  // namespace qan::bench
