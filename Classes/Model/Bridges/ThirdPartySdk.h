#pragma once

#include <atomic>
#include <string>

#include "core/Singleton.h"

namespace qan {

/// The publisher's SDK: login, payment and the account centre. Where the shell lacks it, calls do nothing and queries
/// answer false.
class ThirdPartySdk : public Singleton<ThirdPartySdk> {
public:
    static ThirdPartySdk& getInstance() { return sharedInstance(); }

    /// Whether the SDK has reported an account. The login scene polls this, and clears it when the player backs out.
    bool isLoggedIn() const { return m_loggedIn; }
    void setLoggedIn(bool loggedIn) { m_loggedIn = loggedIn; }

    /// Sets the flag at once for an account that is still logged in; otherwise a callback brings the result.
    void login();
    void logout();
    void changeAccount();
    void center();
    void realName();
    void exit();
    bool canswitchaccount();
    bool canlogout();
    bool cangocenter();

    /// `kind` is 1 for a new role and 2 otherwise.
    void SetGameInfo(int kind, const std::string& serverName, int serverId, const std::string& roleName, int roleId,
                     int level, int vipLevel);
    /// `amount` is the price in cents, as decimal text.
    void pay(const std::string& orderId, const std::string& amount);
    void openUrl(const std::string& url);
    void share(const std::string& message, bool flag);

    // The SDK's callbacks. Any thread may call them; they take effect on the main thread, in the order of the calls.
    static void loginResult(std::string accountId);
    static void loginFail(int code);
    static void changeResult(std::string accountId);
    static void notLogin();

private:
    std::atomic<bool> m_loggedIn = false;
};

}  // namespace qan
