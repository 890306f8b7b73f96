#pragma once

#include <map>
#include <mutex>
#include <string>

#include "core/Subscription.h"
#include "support/Paths.h"

namespace qan::test {

/// An empty package and an empty data folder for `Files`, and a record of the log.
class Sandbox {
public:
    Sandbox();

    /// Ends every singleton and points `Files` at the same folders again, as a new process would.
    void relaunch();

    /// Ends with a slash.
    std::string dataPath() const { return m_data.path().string() + '/'; }
    void addToPackage(const std::string& name, const std::string& bytes) const;
    void addToData(const std::string& name, const std::string& bytes) const;
    /// The bytes of every file below the data folder, by its name there.
    std::map<std::string, std::string> dataFiles() const;

    /// Every line that was logged so far, at any level.
    std::string logged() const;

private:
    void attach() const;

    TempDir m_package;
    TempDir m_data;
    mutable std::mutex m_mutex;
    std::string m_logged;
    Subscription m_listening;
};

/// Fails the write step of this number, counted from 1, and no other.
void failWrite(int number);

}  // namespace qan::test
