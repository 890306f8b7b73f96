#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Paths.h"

namespace qan::test {

/// Asks again and again, in real time, and gives up only after far longer than a busy machine needs.
bool eventually(const std::function<bool()>& condition);

/// Another program, which does not outlive this object or this process.
class Process {
public:
    /// `settings` go before the command as they do for env(1): "NAME=value", or "-uNAME" (first) to unset.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& settings = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number);
    /// Asks again and again until the condition holds. A busy machine only slows a program down, so patience is
    /// counted in the program's own time, not the wall's: it gives up once the program has spent a long while of
    /// processor time in vain, or has shown no life for long (no processor time spent, no thread running, waiting
    /// for a processor or for the disk), or has ended.
    bool waitFor(const std::function<bool()>& condition);
    /// Waits for the end, as `waitFor` does. Nothing when the program was killed by a signal or does not end.
    std::optional<int> exitCode();
    /// What it has printed so far, on both streams.
    std::string output() const;
    /// Without waiting.
    bool hasEnded();
    pid_t id() const { return m_id; }

private:
    TempDir m_folder;
    pid_t m_id = 0;
    std::optional<int> m_status;
};

}  // namespace qan::test
