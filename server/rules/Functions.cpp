// Which parts of the client are unlocked, and when.

#include <array>

#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

constexpr int kFromTheStart = 0;

struct Unlock {
    Function function;
    int afterInstance;  ///< The database's GameFunction table tells the player the same.
};

/// Only functions whose screens the client has. All others stay closed, on the veterans' world too.
constexpr std::array kUnlocks = {
    Unlock{Function::LoginDays, kFromTheStart},
    Unlock{Function::Signin, kFromTheStart},
    Unlock{Function::OnlinePrize, instanceNumber(1, 2)},
    Unlock{Function::SuperLevel, instanceNumber(1, 5)},
    Unlock{Function::PetList, kFromTheStart},
    // The chat and the mail of the town, on every world.
    Unlock{Function::Chat, kFromTheStart},
    // The formation, once the first stage has shown what a team is: the two starters already form a bond.
    Unlock{Function::Team, instanceNumber(1, 1)},
    // Feeding, early enough that the first stages' food and stars can be eaten within the first hour.
    Unlock{Function::PetUpgrade, instanceNumber(1, 1)},
    // Evolution, once the chest of stage 1-4 has given the first book.
    Unlock{Function::PetEvolve, instanceNumber(1, 4)},
    // What the roster's side panel turns the cards to: gear, skills and fates.
    Unlock{Function::Bag, instanceNumber(2, 3)},
    Unlock{Function::Talent, instanceNumber(2, 3)},
    Unlock{Function::Fate, instanceNumber(2, 3)},
    // The forge, by the time that the first stages have dropped some gear and coins to strengthen it with.
    Unlock{Function::EquipUpgrade, instanceNumber(1, 5)},
    // The altars: fire as soon as the first login gift pays for a pet, the others as the campaign goes on.
    Unlock{Function::FireSummon, instanceNumber(1, 2)},
    Unlock{Function::WaterSummon, instanceNumber(1, 5)},
    Unlock{Function::GrassSummon, instanceNumber(2, 3)},
    // The shop from the start; charging and the VIP rights once the first stages have shown what diamonds buy.
    Unlock{Function::Shop, kFromTheStart},
    Unlock{Function::Charge, instanceNumber(1, 2)},
    Unlock{Function::Vip, instanceNumber(1, 2)},
    // The shake game, once the campaign has shown what coins buy.
    Unlock{Function::FreeCoin, instanceNumber(1, 3)},
    // The activity board with its gift codes from the start; the escort once a team has grown to fight for her.
    Unlock{Function::Activity, kFromTheStart},
    Unlock{Function::Escort, instanceNumber(2, 3)},
    // The arena once a team has grown a little, and with it the leaderboards, whose boards it fills.
    Unlock{Function::Arena, instanceNumber(1, 5)},
    Unlock{Function::RankList, instanceNumber(1, 5)},
    // The boss raid, once the team is strong enough to hurt a boss.
    Unlock{Function::BossRaid, instanceNumber(1, 5)},
};

void openEarnedFunctions(Call& call) {
    Player player = call.player();
    for (const auto& [function, afterInstance] : kUnlocks) {
        const bool earned = afterInstance == kFromTheStart || player.tally(Deed::PassInstance, afterInstance) > 0;
        if (earned || player.isVeteran()) player.open(function);
    }
}

}  // namespace

void addFunctionRules(RuleTable& rules) {
    rules.on(Moment::Changed, openEarnedFunctions);
}

}  // namespace qan::server
