#pragma once

#include <functional>
#include <memory>
#include <string>

#include "java/NativeBackend.h"

namespace qan::shell {

/// Stands in for a phone's Java side: the facts of the device, an account that logs in at once, analytics, push and
/// feedback that end in the log, and payment that the local server settles as a test purchase. Nothing leaves the
/// machine. Any answer can be replaced with `define`.
class DesktopDevice : public NativeBackend {
public:
    /// Makes a device the game's bridge, which owns it until the singletons are purged. The writable path must be set:
    /// the device id, and the account that follows from it, are kept there.
    static DesktopDevice& install();

    DesktopDevice();
    DesktopDevice(const DesktopDevice&) = delete;
    DesktopDevice& operator=(const DesktopDevice&) = delete;

    /// The user name under which this device's player logs in.
    std::string accountId() const;

    void setNetworkUp(bool up) { m_networkUp = up; }
    void setIpAddress(std::string address) { m_ipAddress = std::move(address); }
    void setLoginFails(bool fails) { m_loginFails = fails; }
    /// Answers the publisher's pay call with the order and its amount in cents, as a purchase made at once. Without it
    /// the call ends in the log.
    void setTestPurchase(std::function<void(const std::string& order, const std::string& amount)> purchase) {
        m_testPurchase = std::move(purchase);
    }

private:
    void defineDeviceFacts();
    void defineAccount();
    void defineServices();
    void logIn();

    std::string m_deviceId;
    std::string m_ipAddress = "127.0.0.1";
    bool m_networkUp = true;
    bool m_loginFails = false;
    bool m_loggedIn = false;
    std::function<void(const std::string&, const std::string&)> m_testPurchase;
};

}  // namespace qan::shell
