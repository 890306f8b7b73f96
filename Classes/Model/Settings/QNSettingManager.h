#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace qan {

/// The player's settings and remembered login. Every change is stored at once; the password and the auth key go to
/// protected storage, and read as empty where there is none.
class QNSettingManager : public Singleton<QNSettingManager> {
public:
    QNSettingManager();

    bool getIsAutoLogin() const { return m_isAutoLogin; }
    void setIsAutoLogin(bool enabled);
    bool getIsBgMEnable() const { return m_isBgMEnable; }
    void setIsBgMEnable(bool enabled);
    bool getIsEftMEnable() const { return m_isEftMEnable; }
    void setIsEftMEnable(bool enabled);

    /// Whether the tutorial mask darkens the whole window. Not stored.
    bool getGuideBlack() const { return m_guideBlack; }
    void setGuideBlack(bool black) { m_guideBlack = black; }

    std::string getUsername(std::string_view fallback = {}) const;
    void setUsername(std::string_view username);
    std::string getPassword() const;
    void setPassword(const std::string& password);
    std::string getAuthKey() const;
    void setAuthKey(const std::string& authKey);

    /// The module id of the server that was chosen last; 0 before any.
    int getLastServer() const;
    void setLastServer(int moduleId);
    /// The account that logged in last; -1 before any.
    int getLastUID() const;
    void setLastUID(int accountId);

private:
    bool m_isAutoLogin;
    bool m_isBgMEnable;
    bool m_isEftMEnable;
    bool m_guideBlack = false;
};

}  // namespace qan
