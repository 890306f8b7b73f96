#pragma once

namespace qan::server {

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
}

}  // namespace qan::server
