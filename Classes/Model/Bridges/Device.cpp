/*
 * Answers each question about the device by calling a static method of the utility class and
 * unpacking the result. Nothing is cached here, so each getter call goes through to Java again.
 */
#include "Bridges/Device.h"

#include "Bridges/JavaClasses.h"

namespace qan {

std::string Device::getDeviceModel() {
    return callUtility<std::string>("getDeviceModel").value;
}

std::string Device::getOSVersion() {
    return callUtility<std::string>("getOSVersion").value;
}

std::string Device::getVerion() {
    return callUtility<std::string>("getVersion").value;
}

int Device::getResVersion() {
    return callUtility<int>("getResVersion").value;
}

int Device::getSoVersion() {
    return callUtility<int>("getSoVersion").value;
}

std::string Device::getUDID() {
    return callUtility<std::string>("getMacAddress").value;
}

std::string Device::getChannel() {
    // The whole result is kept because its status picks the answer: any status but `Ok` gives the
    // fixed name, while an empty channel that came with `Ok` is returned as it is.
    const auto channel = callUtility<std::string>("getChannel");
    return channel.status == JavaStatus::Ok ? channel.value : "mintfox";
}

int Device::getNetConnectType() {
    return callUtility<int>("getNetConnectType").value;
}

std::string Device::getIPAddress() {
    return callUtility<std::string>("getIPAddress").value;
}

std::string Device::getGameChannelID() {
    return callUtility<std::string>("getGameChannelID").value;
}

std::string Device::getGameChannelName() {
    return callUtility<std::string>("getGameChannelName").value;
}

std::string Device::getShakeKey() {
    return callUtility<std::string>("getShakeKey").value;
}

}  // namespace qan
