#pragma once

#include <string>

namespace qan {

/// The feedback page and the push service, both of which the shell provides.
class TPInterface {
public:
    static void showUMFeedBack(const std::string& playerName, const std::string& playerId);

    static void xgPushRegisterDevice(const std::string& account);
    static void xgPushUnRegisterDevice();
    static void xgPushSetTag(const std::string& tag);
    static void xgPushDelTag(const std::string& tag);

    // The utility class has no methods for these two, so they do nothing.
    static void xgPushClearLocalNotifications() {}
    static void xgPushClearRemoteNotifications() {}
};

}  // namespace qan
