/*
 * Hands feedback and push requests to static methods of the utility class and drops the results,
 * so a missing method shows in the log but not to the caller.
 */
#include "Bridges/TPInterface.h"

#include "Bridges/JavaClasses.h"

namespace qan {

void TPInterface::showUMFeedBack(const std::string& playerName, const std::string& playerId) {
    callUtility("showUMFeedBack", playerName, playerId);
}

void TPInterface::xgPushRegisterDevice(const std::string& account) {
    callUtility("registerXGPush", account);
}

void TPInterface::xgPushUnRegisterDevice() {
    callUtility("unregisterXGPush");
}

void TPInterface::xgPushSetTag(const std::string& tag) {
    callUtility("setPushTag", tag);
}

void TPInterface::xgPushDelTag(const std::string& tag) {
    callUtility("delPushTag", tag);
}

}  // namespace qan
