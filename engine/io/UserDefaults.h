#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace qan {

/// Small values that outlive the process, in one file of the writable path. Every change replaces that file at once; if
/// that fails, the value still holds until the game ends. Not for secrets: see `Credentials`. Main thread only.
///
///     UserDefaults& defaults = UserDefaults::sharedInstance();
///     defaults.setInt("Ad1", defaults.getInt("Ad1") + 1);
class UserDefaults : public Singleton<UserDefaults, SingletonRank::Service> {
public:
    UserDefaults();

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);

private:
    std::string toXml() const;

    std::string m_path;  // Empty without a writable path; then nothing is stored.
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_saved = true;
};

}  // namespace qan
