#pragma once

#include <string>

#include "Data/QNArenaState.h"
#include "Data/QNDatabase.h"
#include "Data/QNEscorts.h"
#include "Data/QNFunctionDef.h"
#include "Data/QNLevelProgress.h"
#include "Data/QNLoginState.h"
#include "Data/QNOnlinePrize.h"
#include "Data/QNPlayerData.h"
#include "Data/QNPushedData.h"
#include "Data/QNRaidBosses.h"
#include "Data/QNRankBoards.h"
#include "Data/QNSigninCalendar.h"
#include "core/Singleton.h"

namespace qan {

/// Owns everything that lasts for one login. Logging out replaces it, so keep no reference to it or to its parts.
///
///     const int coins = playerData().snapshot().money();
///     if (const auto setting = dataManager().pushed().setting) ...
class QNDataManager : public Singleton<QNDataManager> {
public:
    /// Closed until the entry flow has checked the file and opened it.
    QNDatabase& database() { return m_database; }
    QNLoginState& login() { return m_login; }
    QNPlayerData& player() { return m_player; }
    QNLevelProgress& levels() { return m_levels; }
    QNPushedData& pushed() { return m_pushed; }
    QNOnlinePrize& onlinePrize() { return m_onlinePrize; }
    QNSigninCalendar& signin() { return m_signin; }
    QNEscorts& escorts() { return m_escorts; }
    QNArenaState& arena() { return m_arena; }
    QNRaidBosses& raid() { return m_raid; }
    QNRankBoards& ranks() { return m_ranks; }

    /// The last summon configuration that the server pushed; null before it came.
    const protocol::PBPetSummonConfig* getSummonConfig() const { return m_pushed.summonConfig.get(); }
    /// The place of that level in the list of the normal campaign; -1 when it is not there or no list has come.
    int getNormalLevelIdx(int levelId) const { return m_levels.getLevelIdx(QNLevelKind::Normal, levelId); }
    /// That instance of a level of the normal campaign; null when either is missing. Lasts until the next push.
    protocol::InstData* getNormalInstData(int levelId, int instId) {
        return m_levels.getInstData(QNLevelKind::Normal, {levelId, instId});
    }

    bool isFunctionOpen(QNFunctionDef function) const { return m_player.checkFunctionOpen(function); }
    /// Puts the player's name in the place of every "%player".
    std::string replacePlayerNameSymbol(std::string line) const;

    /// Forgets the login, closes the link and returns to the login scene.
    static void logout();

private:
    QNDatabase m_database;
    QNLoginState m_login;
    QNPlayerData m_player{m_database};
    QNLevelProgress m_levels;
    QNPushedData m_pushed;
    QNOnlinePrize m_onlinePrize;
    QNSigninCalendar m_signin;
    QNEscorts m_escorts;
    QNArenaState m_arena;
    QNRaidBosses m_raid;
    QNRankBoards m_ranks;
};

inline QNDataManager& dataManager() {
    return QNDataManager::sharedInstance();
}

inline QNPlayerData& playerData() {
    return dataManager().player();
}

inline const QNDatabase& staticData() {
    return dataManager().database();
}

}  // namespace qan
