/*
 * Passes the game's requests to the SDK's Java object and brings its login results back. Outgoing
 * calls go through `callSdk`, which turns a failed lookup into a log line and a plain value. The
 * login callbacks run the other way: they post a task to the scheduler, which stores the account
 * in the settings and then sets the flag that the login scene polls.
 */
#include "Bridges/ThirdPartySdk.h"

#include <fmt/format.h>

#include <charconv>

#include "Bridges/JavaClasses.h"
#include "Settings/QNSettingManager.h"
#include "core/Scheduler.h"

namespace qan {
namespace {

constexpr int kCentsPerUnit = 100;

// Shared path of all the calls. Whatever the status, the result's value is returned, so callers
// get no sign of failure beyond that value.
template <typename Result = JavaVoid, typename... Args>
Result callSdk(std::string_view method, const Args&... args) {
    const auto result = kSdkClass.callOnInstance<Result>(method, args...);
    switch (result.status) {
        case JavaStatus::NoInstanceGetter: log::warn("error looking up the SDK's getInstance"); break;
        case JavaStatus::NullInstance: log::warn("error jhello == null"); break;
        case JavaStatus::NoMethod: log::warn("error looking up the SDK's {}", method); break;
        // A Java exception gets no log line here, unlike a failed lookup.
        case JavaStatus::Threw:
        case JavaStatus::Ok: break;
    }
    return result.value;
}

void logCallback(std::string_view name) {
    log::info("================Java_com_mintfox_Qan_Qan_{}", name);
}

/// The account id alone logs the player in, so it is kept out of the log.
void storeAccount(const std::string& accountId) {
    QNSettingManager& settings = QNSettingManager::sharedInstance();
    settings.setUsername(accountId);
    // Clears the password, so that one kept for an earlier user name is not paired with this
    // account.
    settings.setPassword("");
}

}  // namespace

void ThirdPartySdk::login() {
    // Cleared before the SDK is asked, so a result from an earlier login cannot be taken for this
    // one.
    m_loggedIn = false;
    const bool stillLoggedIn = callSdk<bool>("checkLogin");
    log::info("isLogin:{:d}", stillLoggedIn);
    if (stillLoggedIn) {
        // No callback is awaited on this path, and the user name in the settings stays as it was.
        m_loggedIn = true;
    } else {
        callSdk("login");
    }
}

void ThirdPartySdk::logout() {
    callSdk("logout");
}

void ThirdPartySdk::changeAccount() {
    callSdk("changeAccount");
}

void ThirdPartySdk::center() {
    callSdk("center");
}

void ThirdPartySdk::realName() {
    callSdk("realName");
}

void ThirdPartySdk::exit() {
    callSdk("exit");
}

bool ThirdPartySdk::canswitchaccount() {
    return callSdk<bool>("canswitchaccount");
}

bool ThirdPartySdk::canlogout() {
    return callSdk<bool>("canlogout");
}

bool ThirdPartySdk::cangocenter() {
    return callSdk<bool>("cangocenter");
}

void ThirdPartySdk::SetGameInfo(int kind, const std::string& serverName, int serverId, const std::string& roleName,
                                int roleId, int level, int vipLevel) {
    callSdk("setGameInfo", kind, serverName, serverId, roleName, roleId, level, vipLevel);
}

void ThirdPartySdk::pay(const std::string& orderId, const std::string& amount) {
    // Starts at 0 because `from_chars` leaves it alone when the text is no number or does not fit.
    // The SDK gets the text itself and the whole units padded to five digits: "600" goes out with
    // "00006".
    int cents = 0;
    std::from_chars(amount.data(), amount.data() + amount.size(), cents);
    callSdk("pay", orderId, amount, fmt::format("{:05d}", cents / kCentsPerUnit));
}

void ThirdPartySdk::openUrl(const std::string& url) {
    callSdk("notify_to_open_url", url);
}

void ThirdPartySdk::share(const std::string& message, bool flag) {
    callSdk("share", message, flag);
}

void ThirdPartySdk::loginResult(std::string accountId) {
    // The task owns the string, since this call may return before the task runs. It stores the
    // account before raising the flag, so whoever sees the flag finds the user name in place.
    Scheduler::sharedInstance().post([accountId = std::move(accountId)] {
        logCallback("loginResult");
        storeAccount(accountId);
        getInstance().setLoggedIn(true);
    });
}

void ThirdPartySdk::loginFail(int code) {
    Scheduler::sharedInstance().post([code] {
        logCallback("loginFail");
        log::info("login fail code:{}", code);
        getInstance().setLoggedIn(false);
    });
}

// Replaces the stored account but leaves the login flag alone, unlike `loginResult`.
void ThirdPartySdk::changeResult(std::string accountId) {
    Scheduler::sharedInstance().post([accountId = std::move(accountId)] {
        logCallback("changeResult");
        storeAccount(accountId);
    });
}

void ThirdPartySdk::notLogin() {
    logCallback("notLogin");
}

}  // namespace qan
