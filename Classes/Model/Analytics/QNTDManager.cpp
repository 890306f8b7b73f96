/*
 * Forwards analytics calls to static methods of a Java class. Account details such as name, level
 * and age are dropped silently until setAccount has run, so that must come first. Missions, events
 * and payments are passed on without this check.
 */
#include "Analytics/QNTDManager.h"

#include "Bridges/JavaClasses.h"

namespace qan {
namespace {

// The service's own numbers for gender, which differ from those of the callers.
constexpr int kServiceMale = 1;
constexpr int kServiceFemale = 2;

}  // namespace

// Passes on the application and channel; it does not touch the account flag.
void QNTDManager::start(const std::string& applicationId, const std::string& channelLabel) {
    kAnalyticsClass.callStatic("start", applicationId, channelLabel);
}

void QNTDManager::setAccount(const std::string& accountId) {
    kAnalyticsClass.callStatic("setAccount", accountId);
    // Opens the setters below. Nothing here resets it, so it holds for later accounts too.
    m_hasAccount = true;
}

void QNTDManager::setAccName(const std::string& name) {
    if (m_hasAccount) kAnalyticsClass.callStatic("setAccountName", name);
}

void QNTDManager::setAccType(int type) {
    if (m_hasAccount) kAnalyticsClass.callStatic("setAccountType", type);
}

void QNTDManager::setLevel(int level) {
    if (m_hasAccount) kAnalyticsClass.callStatic("setLevel", level);
}

void QNTDManager::setGameServer(const std::string& name) {
    if (m_hasAccount) kAnalyticsClass.callStatic("setGameServer", name);
}

void QNTDManager::setAge(int age) {
    if (m_hasAccount) kAnalyticsClass.callStatic("setAge", age);
}

void QNTDManager::setGender(int gender) {
    // A gender of 0 is sent as 2, female; any other value, even an unknown one, as 1, male.
    if (m_hasAccount) kAnalyticsClass.callStatic("setGender", gender == 0 ? kServiceFemale : kServiceMale);
}

void QNTDManager::missionBegin(const std::string& name) {
    kAnalyticsClass.callStatic("onMissionBegin", name);
}

void QNTDManager::missionDone(const std::string& name) {
    kAnalyticsClass.callStatic("onMissionCompleted", name);
}

// The cause travels as a separate argument, next to the same kind of name that begins a mission.
void QNTDManager::missionFail(const std::string& name, const std::string& cause) {
    kAnalyticsClass.callStatic("onMissionFailed", name, cause);
}

void QNTDManager::onEvent(const std::string& eventId, const EventValues& values) {
    // Flattens the pairs into one list, as in level, 5, mode, hard. Its length is always even, and
    // a key stands right before its value.
    JavaStrings keysAndValues;
    for (const auto& [key, value] : values) keysAndValues.insert(keysAndValues.end(), {key, value});
    kAnalyticsClass.callStatic("onEvent", eventId, keysAndValues);
}

void QNTDManager::onEvent(const std::string& eventId, const std::string& key, const std::string& value) {
    // Naming the type selects the overload for several values, so a single pair takes the same
    // way.
    onEvent(eventId, EventValues{{key, value}});
}

void QNTDManager::onChargeRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
                                  const std::string& currencyType, double virtualCurrencyAmount,
                                  const std::string& paymentType) {
    kAnalyticsClass.callStatic("onChargeRequest", orderId, iapId, currencyAmount, currencyType, virtualCurrencyAmount,
                               paymentType);
}

// Sends just the order id, without the amounts, so it has to be the id given with the request.
void QNTDManager::onChargeSuccess(const std::string& orderId) {
    kAnalyticsClass.callStatic("onChargeSuccess", orderId);
}

void QNTDManager::onReward(double amount, const std::string& reason) {
    kAnalyticsClass.callStatic("onReward", amount, reason);
}

void QNTDManager::onPurchase(const std::string& item, int count, double price) {
    kAnalyticsClass.callStatic("onPurchase", item, count, price);
}

void QNTDManager::onUse(const std::string& item, int count) {
    kAnalyticsClass.callStatic("onUse", item, count);
}

}  // namespace qan
