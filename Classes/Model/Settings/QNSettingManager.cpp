/*
 * Keeps the player's settings between runs. The three switches are read once at construction and
 * answered from memory, with each setter writing through to the stored defaults; the login data is
 * not held here but read from storage at every call. The sound switches also notify the sound
 * manager, which reads them back from this object.
 */
#include "Settings/QNSettingManager.h"

#include "Sound/QNSoundManager.h"
#include "io/Credentials.h"
#include "io/UserDefaults.h"

namespace qan {
namespace {

// Despite its name, this key holds the switch for automatic login. These strings name values
// already stored on players' devices, so changing one makes its old value unreachable.
constexpr char kSettingFristLoginKey[] = "Setting.IsFirstLogin";
constexpr char kSettingBgMusicKey[] = "Setting.BackgroundMusicEnable";
constexpr char kSettingEftMusicKey[] = "Setting.EffectMusicEnable";
constexpr char kSettingUsername[] = "Setting.Username";
constexpr char kSettingPassword[] = "Setting.Password";
constexpr char kSettingAuthKey[] = "Setting.AuthKey";
constexpr char kSettingLastServer[] = "Setting.LastServer";
constexpr char kSettingLastUID[] = "Setting.LastUID";

UserDefaults& defaults() {
    return UserDefaults::sharedInstance();
}

}  // namespace

// On a first run nothing is stored, and all three switches start on. The sound manager must not be
// called from here, because its own constructor asks for this object.
QNSettingManager::QNSettingManager()
    : m_isAutoLogin(defaults().getBool(kSettingFristLoginKey, true)),
      m_isBgMEnable(defaults().getBool(kSettingBgMusicKey, true)),
      m_isEftMEnable(defaults().getBool(kSettingEftMusicKey, true)) {}

void QNSettingManager::setIsAutoLogin(bool enabled) {
    m_isAutoLogin = enabled;
    defaults().setBool(kSettingFristLoginKey, enabled);
}

void QNSettingManager::setIsBgMEnable(bool enabled) {
    m_isBgMEnable = enabled;
    defaults().setBool(kSettingBgMusicKey, enabled);
    // Comes after the member is set, since `updateConfig` takes the value from `getIsBgMEnable`;
    // called earlier, it would hand the old switch to the audio engine.
    QNSoundManager::sharedInstance().updateConfig();
}

void QNSettingManager::setIsEftMEnable(bool enabled) {
    m_isEftMEnable = enabled;
    defaults().setBool(kSettingEftMusicKey, enabled);
    QNSoundManager::sharedInstance().updateConfig();
}

std::string QNSettingManager::getUsername(std::string_view fallback) const {
    const std::string username = defaults().getString(kSettingUsername);
    // A stored name that is empty counts as none, so the fallback serves both cases.
    return username.empty() ? std::string(fallback) : username;
}

void QNSettingManager::setUsername(std::string_view username) {
    defaults().setString(kSettingUsername, username);
}

std::string QNSettingManager::getPassword() const {
    return Credentials::sharedInstance().get(kSettingPassword);
}

void QNSettingManager::setPassword(const std::string& password) {
    // Goes to `Credentials`, not to the defaults that hold the username, and must be read back
    // from there.
    Credentials::sharedInstance().set(kSettingPassword, password);
}

std::string QNSettingManager::getAuthKey() const {
    return Credentials::sharedInstance().get(kSettingAuthKey);
}

void QNSettingManager::setAuthKey(const std::string& authKey) {
    Credentials::sharedInstance().set(kSettingAuthKey, authKey);
}

int QNSettingManager::getLastServer() const {
    return defaults().getInt(kSettingLastServer, 0);
}

void QNSettingManager::setLastServer(int moduleId) {
    defaults().setInt(kSettingLastServer, moduleId);
}

int QNSettingManager::getLastUID() const {
    return defaults().getInt(kSettingLastUID, -1);
}

void QNSettingManager::setLastUID(int accountId) {
    defaults().setInt(kSettingLastUID, accountId);
}

}  // namespace qan
