#pragma once

#include <string>

namespace qan::server {

class Call;
class RuleTable;

/// One for each file of this folder.
void addEntryRules(RuleTable& rules);
void addLoginRules(RuleTable& rules);
void addNewRoleRules(RuleTable& rules);
void addSettingsRules(RuleTable& rules);
void addPowerRules(RuleTable& rules);
void addFormationRules(RuleTable& rules);
void addCampaignLevelRules(RuleTable& rules);
void addCampaignVisitRules(RuleTable& rules);
void addMissionRules(RuleTable& rules);
void addFunctionRules(RuleTable& rules);
void addOnlinePrizeRules(RuleTable& rules);
void addLoginDaysRules(RuleTable& rules);
void addSigninRules(RuleTable& rules);
void addGearRules(RuleTable& rules);
void addFateShopRules(RuleTable& rules);
void addPopulationRules(RuleTable& rules);
void addPetGrowthRules(RuleTable& rules);
void addTalentRules(RuleTable& rules);
void addStrengtheningRules(RuleTable& rules);
void addFateHuntRules(RuleTable& rules);
void addBagRules(RuleTable& rules);
void addCraftingRules(RuleTable& rules);
void addChatRules(RuleTable& rules);
void addShopRules(RuleTable& rules);
void addChargeRules(RuleTable& rules);
void addShakeRules(RuleTable& rules);
void addEscortRules(RuleTable& rules);
void addExchangeCodeRules(RuleTable& rules);
// The arena and the leaderboards.
void addArenaRules(RuleTable& rules);
void addRankRules(RuleTable& rules);
void addRaidRules(RuleTable& rules);

/// Settles an order that the client was given, as a purchase of the offer whose price in cents `amount` gives, for the
/// role of the call. False, with nothing changed, for an order that is not open or an amount that no offer has.
bool settleTestPurchase(Call& call, const std::string& orderId, const std::string& amount);

/// The order is that in which the features' hooks run.
inline void addAllRules(RuleTable& rules) {
    addEntryRules(rules);
    addLoginRules(rules);
    addNewRoleRules(rules);
    addSettingsRules(rules);
    addPowerRules(rules);
    addFormationRules(rules);
    addCampaignLevelRules(rules);
    addCampaignVisitRules(rules);
    addMissionRules(rules);
    addFunctionRules(rules);
    addOnlinePrizeRules(rules);
    addLoginDaysRules(rules);
    addSigninRules(rules);
    addGearRules(rules);
    addFateShopRules(rules);
    addPopulationRules(rules);
    addPetGrowthRules(rules);
    addTalentRules(rules);
    addStrengtheningRules(rules);
    addFateHuntRules(rules);
    addBagRules(rules);
    addCraftingRules(rules);
    addChatRules(rules);
    addShopRules(rules);
    addChargeRules(rules);
    addShakeRules(rules);
    addEscortRules(rules);
    addExchangeCodeRules(rules);
    // The arena and the leaderboards.
    addArenaRules(rules);
    addRankRules(rules);
    addRaidRules(rules);
}

}  // namespace qan::server
