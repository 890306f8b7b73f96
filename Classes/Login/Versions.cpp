/*
 * Tells which versions are in use by weighing the package's built-in numbers against those stored
 * by an update. The higher one wins, so a newer package overtakes an older update.
 */
#include "Login/Versions.h"

#include <algorithm>
#include <charconv>

#include "Bridges/Device.h"
#include "io/UserDefaults.h"

namespace qan::versions {
namespace {

constexpr char kClientKey[] = "clientVersion";
constexpr char kResourcesKey[] = "resVersion";
constexpr char kLibraryKey[] = "soVersion";

std::string stored(const char* key) {
    return UserDefaults::sharedInstance().getString(key, "0");
}

/// 0 when the text does not begin with one.
template <class Number>
Number leadingNumber(const std::string& text) {
    // from_chars leaves this zero in place for a number out of range as well.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::string client() {
    const std::string builtIn = Device::getVerion();
    const std::string updated = stored(kClientKey);
    // Only the leading number counts: "1.2.3" is compared as 1.2. A tie goes to the package.
    return leadingNumber<float>(builtIn) >= leadingNumber<float>(updated) ? builtIn : updated;
}

int resources() {
    return std::max(Device::getResVersion(), leadingNumber<int>(stored(kResourcesKey)));
}

int library() {
    return std::max(Device::getSoVersion(), leadingNumber<int>(stored(kLibraryKey)));
}

bool hasResourceUpdate() {
    // Built-in 5 with stored 7 gives true; stored 5 or 3 gives false.
    return resources() > Device::getResVersion();
}

void store(const std::string& clientVersion, const std::string& resourceVersion) {
    UserDefaults::sharedInstance().setString(kClientKey, clientVersion);
    UserDefaults::sharedInstance().setString(kResourcesKey, resourceVersion);
}

}  // namespace qan::versions
