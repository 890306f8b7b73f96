/*
 * Fills the player's name into texts and takes the game from a running login back to the login
 * scene. Logging out replaces the whole manager first, then clears the network side, the screens
 * and the publisher's account.
 */
#include "Data/QNDataManager.h"

#include "Bridges/ThirdPartySdk.h"
#include "Localize/ReplaceAll.h"
#include "Localize/Text.h"
#include "Net/QNHeatBeating.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "Net/XSocketThread.h"
#include "PBPlayer.pb.h"
#include "QNScreenHooks.h"
#include "Settings/QNSettingManager.h"
#include "core/Log.h"

namespace qan {

std::string QNDataManager::replacePlayerNameSymbol(std::string line) const {
    constexpr std::string_view kSymbol = "%player";
    if (line.find(kSymbol) == std::string::npos) return line;
    // Before the first snapshot a localized default name stands in.
    const std::string name = m_player.hasSnapshot() ? m_player.snapshot().name() : text("Common.MaleName");
    return replaceAll(std::move(line), kSymbol, name);
}

void QNDataManager::logout() {
    purge();
    // The purge dropped the manager together with its open database. This call creates a new one,
    // whose database starts closed.
    if (!sharedInstance().database().initSqlite()) log::warn("the database could not be opened again");

    QNSegmentDispatchCenter::sharedInstance().clearEvent();
    QNHeatBeating::purge();
    XSocketThread::purge();

    screenHooks().leavePlayer();
    QNSettingManager::sharedInstance().setIsAutoLogin(false);
    ThirdPartySdk& sdk = ThirdPartySdk::sharedInstance();
    sdk.setLoggedIn(false);
    sdk.logout();
    screenHooks().returnToLogin();
    // The new scene may have woken the publisher's account, which must end up signed out.
    sdk.logout();
}

}  // namespace qan
