#pragma once

#include <string>

#include "core/Singleton.h"

namespace qan {

/// Secrets in the user's keyring, kept apart for each writable path. The keyring is not touched until the shell calls
/// `useKeyring`. When there is none, or it is locked, or it does not answer within moments, nothing is stored and
/// everything reads as empty; the player is never asked to unlock it. Main thread only.
///
///     Credentials::sharedInstance().set("Setting.Password", password);
class Credentials : public Singleton<Credentials, SingletonRank::Service> {
public:
    void useKeyring() { m_usable = true; }

    std::string get(const std::string& name);
    /// An empty secret removes the entry.
    void set(const std::string& name, const std::string& secret);

private:
    bool m_usable = false;
};

}  // namespace qan
