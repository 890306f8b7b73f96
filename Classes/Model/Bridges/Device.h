#pragma once

#include <string>

namespace qan {

/// What the shell knows about the device and the distribution channel. A fact that the shell does not offer reads as
/// empty or 0, unless its getter says otherwise.
class Device {
public:
    static std::string getDeviceModel();
    static std::string getOSVersion();
    /// The client version that was installed, before any update.
    static std::string getVerion();
    static int getResVersion();
    static int getSoVersion();
    /// The device id. It logs a player in when there is no user name, so it is never written to the log.
    static std::string getUDID();
    /// "mintfox" when the shell does not say.
    static std::string getChannel();
    /// 0 means no network.
    static int getNetConnectType();
    static std::string getIPAddress();
    static std::string getGameChannelID();
    static std::string getGameChannelName();
    /// The key that stands in for shaking where there is no accelerometer, as the player would name it; empty on a
    /// device that is shaken itself.
    static std::string getShakeKey();
};

}  // namespace qan
