// The client and the server read their requests from one table. This keeps the server's rules to it, and says which
// of the client's requests the server answers so far.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <typeindex>

#include "Commands.h"
#include "PBEquip.pb.h"
#include "PBLevel.pb.h"
#include "PBMission.pb.h"
#include "PBPet.pb.h"
#include "game/RuleTable.h"
#include "rules/Rules.h"

namespace qan::test {
namespace {

using server::RuleTable;

/// The requests that the local server answers.
const Key kAnswered[] = {
    kHeartbeat,
    kVersionCheck,
    kAccountLogin,
    kServerList,
    kLoginGame,
    kRandomName,
    kCreatePlayer,
    kPlayerLogin,
    kPowerBuy,
    kLevelList,
    kEnterInst,
    kExitInst,
    kGridEvent,
    kLevelAcceptPrize,
    kLevelSwipe,
    kMissionFinish,
    kOnlinePrizeGet,
    kCampaignOpen,
    kCampaignAward,
    kEquipItem,
    kUnEquipItem,
    kAutoEquip,
    kEquipFate,
    kUnEquipFate,
    kPopulationBuy,
    kOpenFateShop,
    kBuyFate,
    kPetSwallow,
    kPetEvolution,
    kPetSummon,
    kTalentLvlUp,
    kTalentPointClean,
    kSetFormation,
    kPostureSet,
    kEquipUpgradeInfo,
    kEquipUpgrade,
    kSyntheticInfo,
    kSynthetic,
    kSellItem,
    kUseItem,
    kExpandItemBag,
    kHuntFateInit,
    kHuntFate,
    kSellAllFate,
    kGetAllFate,
    kAutoHuntFate,
    kGetFate,
    kDevourAllFate,
    kDevourFate,
    kSellFate,
    kLockLevel4,
    kExpandFateBag,
    kSendChat,
    kLookPlayer,
    kItemView,
    kDeleteMail,
    kPlayerPrizeGet,
    kSignin,
    kFillSignin,
    kSigninPrize,
    kShopList,
    kShopBuy,
    kPaymentOrder,
    kChargePrizeGet,
    kDragonSlayInit,
    kDragonSlayCalc,
    kDragonSlay,
    kEscortInit,
    kGoddessesRefresh,
    kEscortStart,
    kEscortRob,
    kEscortExit,
    kExchangeCode,
    kPvpInit,
    kPvpChallenge,
    kPvpTopTen,
    kPvpRefresh,
    kPvpBuyTime,
    kRankList,
    kDemonorList,
    kDemonorBattle,
    kDemonorShare,
    kDemonorAuleBuy,
    kDemonorKillAward,
    kDemonorRanklist,
    kDemonorFeatsAwardState,
    kDemonorFeatsAwardGet,
    kDemonorAuleBuyInit,
    kDemonorDesc,
};

/// Those that it does not answer yet. A rule for one of them moves it to the list above.
const Key kNotYet[] = {
    kRegistAccount,
    kBindAccount,
};

// Gives main and sub with a comma, such as "85,8", for the messages of failed checks.
std::string nameOf(Key key) {
    return std::to_string(key.main) + "," + std::to_string(key.sub);
}

bool holds(std::span<const Key> keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

// Checks from three sides: each request of the table against its rule, each rule against the
// table, and both lists against the two. A new request or rule therefore fails here until its key
// stands in the right list.
TEST(CommandTable, TheServerAnswersTheRequestsOfTheTableAsTheTableSays) {
    RuleTable rules;
    server::addAllRules(rules);

    std::set<Key> requests;
    // The lambda is generic because each command carries its own Request type, which the check of
    // the rule's type needs.
    forEachRequest([&](const auto& command) {
        using Request = typename std::remove_cvref_t<decltype(command)>::Request;
        EXPECT_TRUE(requests.insert(command).second) << nameOf(command) << " is in the table twice";
        const RuleTable::Rule* rule = rules.find(command);
        if (!rule) {
            EXPECT_TRUE(holds(kNotYet, command)) << "no rule answers " << nameOf(command) << " any more";
            // Ends the check of this command only; the walk goes on with the next.
            return;
        }
        EXPECT_TRUE(holds(kAnswered, command)) << "a rule answers " << nameOf(command) << ": move it to kAnswered";
        EXPECT_EQ(rule->replyKey, command.reply) << nameOf(command) << " is answered at " << nameOf(rule->replyKey);
        // The rule keeps the type of a pointer to a const request. typeid tells that from a
        // pointer to a non-const one, so both sides must spell it alike.
        EXPECT_EQ(rule->request, std::type_index(typeid(const Request*)))
            << nameOf(command) << " reads another request";
    });

    // The walk above starts from the table and cannot see a rule whose key is missing there.
    for (const auto& [key, rule] : rules.rules()) {
        EXPECT_TRUE(requests.contains(key)) << "the server answers " << nameOf(key) << ", which the table lacks";
    }
    for (const Key key : kAnswered) EXPECT_TRUE(requests.contains(key) && rules.find(key)) << nameOf(key);
    for (const Key key : kNotYet) EXPECT_TRUE(requests.contains(key)) << nameOf(key);
    // By now each request is known to be in a list and each listed key in the table, so only a
    // repeated key can upset the sum: one that stands in both lists counts twice here but once in
    // the set.
    EXPECT_EQ(std::size(kAnswered) + std::size(kNotYet), requests.size()) << "a request is in neither list, or in both";
}

// refusalIn() has three outcomes: nullopt for success, a text for a refusal with its reason, and
// an empty text for a refusal without one. Callers must not take the empty text for success.
TEST(CommandTable, TellsARefusalWhereTheReplyCarriesIt) {
    const auto chest = [](bool result, const std::string& msg) {
        protocol::MsgLevelAcceptPrizeResponse reply;
        reply.set_result(result);
        reply.set_msg(msg);
        return refusalIn(kLevelAcceptPrize, reply);
    };
    EXPECT_EQ(chest(false, "Not yet."), "Not yet.");
    EXPECT_EQ(chest(false, ""), "") << "a refusal without a reason";
    // The result decides, so a message beside a success is not a refusal.
    EXPECT_EQ(chest(true, "Taken."), std::nullopt) << "a word that comes with success";

    protocol::MissionFinishResponse handedIn;
    // No result is set in this reply or the next; the text alone makes the difference.
    EXPECT_EQ(refusalIn(kMissionFinish, handedIn), std::nullopt);
    handedIn.set_msg("Not done.");
    EXPECT_EQ(refusalIn(kMissionFinish, handedIn), "Not done.");

    protocol::PBPetSwallowResponse swallowed;  // Its result has no reason beside it.
    // An unset bool reads false, so an untouched reply counts as refused.
    EXPECT_EQ(refusalIn(kPetSwallow, swallowed), "");
    swallowed.set_result(true);
    EXPECT_EQ(refusalIn(kPetSwallow, swallowed), std::nullopt);

    protocol::PBEquipUpgradeResponse strengthened;  // Its reason has a name of its own.
    strengthened.set_errmsg("It failed.");
    // The result is left unset, hence false, and the reason is found although the field is not
    // called msg.
    EXPECT_EQ(refusalIn(kEquipUpgrade, strengthened), "It failed.");

    protocol::PBSyntheticResponse crafted;  // Its result is a code, and 0 is success.
    // Here the untouched reply is a success, the opposite of the replies with a bool, because an
    // unset code reads 0.
    EXPECT_EQ(refusalIn(kSynthetic, crafted), std::nullopt);
    crafted.set_result(3);
    crafted.set_msg("Not enough wood.");
    EXPECT_EQ(refusalIn(kSynthetic, crafted), "Not enough wood.");
}

}  // namespace
}  // namespace qan::test
