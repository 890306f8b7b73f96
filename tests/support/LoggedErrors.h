#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/Subscription.h"

namespace qan::test {

/// Collects the errors that are logged while it lives.
class LoggedErrors {
public:
    LoggedErrors();

    /// The errors since the last call.
    std::vector<std::string> take();

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    Subscription m_listening;
};

}  // namespace qan::test
