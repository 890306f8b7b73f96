/*
 * Answers the game's calls to its Java classes with handlers registered by class and method name.
 * The constructor fetches the stored device id first, then defines the handlers for device facts,
 * the account and the services. Many of them capture the device and read its members when called,
 * so a setter used later changes the next answer. The account id is derived from the device id,
 * and a login reports its outcome through ThirdPartySdk.
 */
#include "DesktopDevice.h"

#include <fmt/ranges.h>

#include <array>
#include <random>

#include "Bridges/JavaClasses.h"
#include "Bridges/ThirdPartySdk.h"
#include "WindowShake.h"
#include "io/UserDefaults.h"

namespace qan::shell {
namespace {

constexpr char kDeviceIdKey[] = "Desktop.DeviceId";
constexpr int kResourceVersion = 1;
constexpr int kLibraryVersion = 1;
constexpr int kNoNetwork = 0;
constexpr int kConnected = 1;
constexpr int kLoginRefused = 1;

constexpr std::pair<const char*, const char*> kFixedTexts[] = {
    {"getDeviceModel", "Desktop"}, {"getOSVersion", "Linux"},       {"getVersion", "1.0"},
    {"getChannel", "mintfox"},     {"getGameChannelID", "desktop"}, {"getGameChannelName", "Desktop"},
};

/// A random id in the shape of a MAC address. The machine's real one is nobody's business.
std::string storedDeviceId() {
    UserDefaults& defaults = UserDefaults::sharedInstance();
    // An empty text counts as no id yet. One that is stored is kept, and with it the account id
    // made from it.
    if (defaults.getString(kDeviceIdKey).empty()) {
        std::random_device random;
        std::array<uint8_t, 6> bytes{};
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
        // The format applies to each byte, so the bytes 0, 10, 255, 1, 2, 3 give
        // "00:0a:ff:01:02:03": two digits each, even for small values.
        defaults.setString(kDeviceIdKey, fmt::format("{:02x}", fmt::join(bytes, ":")));
    }
    return defaults.getString(kDeviceIdKey);
}

// Turns one argument into text for the log. The plain overload wins over the template for
// JavaVoid, so that value becomes an empty text and is never formatted.
struct Describe {
    std::string operator()(JavaVoid) const { return {}; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

// The handler owns its copy of the name, since it outlives this call. With "sdk", a method "share"
// and the arguments "a" and "b", it logs "sdk: share(a, b)".
NativeBackend::Handler logAs(std::string service) {
    return [service = std::move(service)](const JavaCall& call) {
        std::vector<std::string> arguments;
        for (const JavaValue& argument : call.arguments) arguments.push_back(std::visit(Describe(), argument));
        log::info("{}: {}({})", service, call.method, fmt::join(arguments, ", "));
    };
}

}  // namespace

// The local pointer ends on return, so the reference is good only while the bridge keeps the
// device.
DesktopDevice& DesktopDevice::install() {
    const auto device = std::make_shared<DesktopDevice>();
    JavaBridge::sharedInstance().setBackend(device);
    return *device;
}

DesktopDevice::DesktopDevice() : m_deviceId(storedDeviceId()) {
    defineDeviceFacts();
    defineAccount();
    defineServices();
}

// The colons are dropped: the device id "00:0a:ff:01:02:03" gives "local000aff010203".
std::string DesktopDevice::accountId() const {
    std::string id = "local" + m_deviceId;
    std::erase(id, ':');
    return id;
}

void DesktopDevice::defineDeviceFacts() {
    for (const auto& fact : kFixedTexts) define(kUtilityClass, fact.first, [fact] { return std::string(fact.second); });
    define(kUtilityClass, "getResVersion", [] { return kResourceVersion; });
    define(kUtilityClass, "getSoVersion", [] { return kLibraryVersion; });
    define(kUtilityClass, "getMacAddress", [this] { return m_deviceId; });
    define(kUtilityClass, "getNetConnectType", [this] { return m_networkUp ? kConnected : kNoNetwork; });
    define(kUtilityClass, "getIPAddress", [this] { return m_ipAddress; });
    define(kUtilityClass, "getShakeKey", [] { return std::string(kShakeKeyName); });
}

void DesktopDevice::defineAccount() {
    define(kSdkClass, "checkLogin", [this] { return m_loggedIn; });
    define(kSdkClass, "login", [this] { logIn(); });
    define(kSdkClass, "logout", [this] { m_loggedIn = false; });
    define(kSdkClass, "canlogout", [] { return true; });
    define(kSdkClass, "canswitchaccount", [] { return false; });
    define(kSdkClass, "cangocenter", [] { return false; });
}

void DesktopDevice::defineServices() {
    defineOthers(kUtilityClass, logAs("device"));
    defineOthers(kSdkClass, logAs("sdk"));
    defineOthers(kAnalyticsClass, logAs("analytics"));
    // The account's name is its whole credential.
    define(kAnalyticsClass, "setAccountName", [](const std::string&) { log::info("analytics: setAccountName"); });
    // The callback is looked up at each call, so it may be set long after this handler is defined.
    // The third argument is ignored.
    define(kSdkClass, "pay", [this](const std::string& order, const std::string& amount, const std::string&) {
        if (!m_testPurchase) return log::info("sdk: pay {} of {} cents, which nothing here can settle", order, amount);
        log::info("sdk: pay {} of {} cents, answered as a test purchase: no money is taken", order, amount);
        m_testPurchase(order, amount);
    });
}

// The state changes before the result is reported, so a checkLogin made while the result is
// handled sees the new one. A refused login also ends an earlier one.
void DesktopDevice::logIn() {
    m_loggedIn = !m_loginFails;
    if (m_loggedIn) {
        ThirdPartySdk::loginResult(accountId());
    } else {
        ThirdPartySdk::loginFail(kLoginRefused);
    }
}

}  // namespace qan::shell
