#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qan::bench {

/// Prints one benchmark's figures as "benchmark.name: value" lines, or as "name: value" lines when it has no prefix,
/// and remembers whether they met their targets.
class Report {
public:
    explicit Report(std::string prefix) : m_prefix(std::move(prefix)) {}

    void add(const std::string& name, double value) const;
    void addAtMost(const std::string& name, double value, double target);
    bool metTargets() const { return m_metTargets; }

private:
    std::string fullName(const std::string& name) const;

    std::string m_prefix;
    bool m_metTargets = true;
};

/// Enters a benchmark in the program. A new one is a file in this folder with one of these:
///
///     const Benchmark kSprites("sprites", [](Report& report) { report.add("frame_ms", measure()); });
class Benchmark {
public:
    using Run = std::function<void(Report&)>;
    /// Whether the figures' names begin with the benchmark's.
    enum class Naming { Prefixed, Bare };

    struct Entry {
        Run run;
        Naming naming;
    };

    Benchmark(const std::string& name, Run run, Naming naming = Naming::Prefixed) {
        all()[name] = {std::move(run), naming};
    }

    static std::map<std::string, Entry>& all();
};

double millisecondsOf(const std::function<void()>& work);

/// The sample that the given fraction of all samples do not exceed. There must be one.
double percentile(std::vector<double> samples, double fraction);
inline double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}

/// Samples counted by their value to the step, so that however many come they take the same memory: the soak measures
/// the program's memory, and the figures of every frame kept one by one would add to it. Values beyond the counted
/// range are kept as they are.
class Tally {
public:
    Tally(double step, double countedUpTo);

    void add(double sample);
    std::size_t size() const { return m_size; }
    /// As `percentile` gives it, to the step.
    double percentile(double fraction) const;
    double median() const { return percentile(0.5); }

private:
    double m_step;
    std::vector<std::uint32_t> m_counts;
    std::vector<double> m_beyond;
    std::size_t m_size = 0;
};

}  // namespace qan::bench
