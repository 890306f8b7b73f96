/*
 * Runs the install function of each feature in the table, one after another in the order of the
 * rows. The table holds plain function pointers fixed at compile time, so listing a feature does
 * nothing until installFeatures is called. A new feature needs both its header above and a row in
 * the table: with the header alone the code still builds, but the feature's function is not called
 * from here.
 */
#include "Features.h"

#include "Activity/ActivityFeature.h"
#include "Baby/BabyFeature.h"
#include "Bag/BagFeature.h"
#include "Battle/BattleFeature.h"
#include "Charge/ChargeFeature.h"
#include "Chat/ChatFeature.h"
#include "Developer/DeveloperFeature.h"
#include "Dragon/DragonFeature.h"
#include "Equipt/EquiptFeature.h"
#include "Escort/EscortFeature.h"
#include "Evil/EvilFeature.h"
#include "Fate/FateFeature.h"
#include "Homeland/HomelandFeature.h"
#include "Level/LevelFeature.h"
#include "Login/LoginFeature.h"
#include "LoginDays/LoginDaysFeature.h"
#include "Map/MapFeature.h"
#include "Mission/MissionFeature.h"
#include "Notice/NoticeFeature.h"
#include "Prize/PrizeFeature.h"
#include "PvP/PvPFeature.h"
#include "Shop/ShopFeature.h"
#include "Signin/SigninFeature.h"
#include "System/SystemFeature.h"
#include "Talent/TalentFeature.h"
#include "Team/TeamFeature.h"
#include "TopList/TopListFeature.h"

namespace qan {
namespace {

/// One row for each feature, in alphabetical order.
constexpr void (*kFeatures[])() = {
    installActivityFeature, installBabyFeature,    installBagFeature,       installBattleFeature,
    installChargeFeature,   installChatFeature,    installDeveloperFeature, installDragonFeature,
    installEquiptFeature,   installEscortFeature,  installEvilFeature,      installFateFeature,
    installHomelandFeature, installLevelFeature,   installLoginDaysFeature, installLoginFeature,
    installMapFeature,      installMissionFeature, installNoticeFeature,    installPrizeFeature,
    installPvPFeature,      installShopFeature,    installSigninFeature,    installSystemFeature,
    installTalentFeature,   installTeamFeature,    installTopListFeature,
};

}  // namespace

void installFeatures() {
    // The functions return nothing, so a feature has no way to report failure to this loop. No
    // record is kept of an earlier run either: a second call would install each feature again.
    for (const auto install : kFeatures) install();
}

}  // namespace qan
