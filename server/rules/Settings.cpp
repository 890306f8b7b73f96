// The game-wide numbers, which the client must hold before it shows the town.

#include "PBGameSetting.pb.h"
#include "game/Call.h"
#include "rules/FateHunt.h"
#include "rules/Population.h"
#include "rules/Power.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

constexpr int kDoubleSpeedLevel = 3;
constexpr int kTripleSpeedVipLevel = 2;

// The numbers that belong to other rules come in through their headers instead of being repeated
// here, so a change there reaches the client with its next login.
void pushSettings(Call& call) {
    protocol::GameSettingData settings;
    settings.set_maxphysicalpower(kPowerCap);
    settings.set_battlex2needlevel(kDoubleSpeedLevel);
    settings.set_battlex3needviplvl(kTripleSpeedVipLevel);
    // An entry carries a cost but no level number, so its position, which follows huntLevels(), is
    // all that ties it to its level.
    for (const StaticData::HuntLevel& level : call.data().huntLevels()) settings.add_fatelevelcostmoney(level.cost);
    settings.set_fatelock4diamond(kFateHuntLockDiamonds);
    settings.set_populationbuyprice(kPopulationPrice);
    settings.set_populationbuyplaces(kPopulationPlaces);
    call.push(kGameSettingPush, settings);
}

}  // namespace

void addSettingsRules(RuleTable& rules) {
    rules.on(Moment::LoggedIn, pushSettings);
}

}  // namespace qan::server
