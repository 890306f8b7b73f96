/*
 * Gives each frame a constant made of a main number and a sub number, with a destination and a
 * flag where a request needs its own. QNSegment::initOutputSegment copies these into an outgoing
 * frame; kCurrentServer is swapped there for the sender's server module, and another destination
 * is used as it stands. Fields left out take the defaults of Command. A reply's sub is mostly its
 * request's plus one, but kAccountLogin, kRegistAccount, kPvpTopTen and kDemonorRanklist break
 * that, so use the constant and never compute it. Sections follow features, not main numbers: 48
 * turns up in seven of them, so check a new pair against the whole list.
 */
#pragma once

#include "Net/Command.h"

/// Every frame that the client sends or understands. `kX` is a request and `kXReply` its answer, which carries the
/// request's serial; a `kXPush` comes unasked.
namespace qan {

// The link itself and the server's notices.
inline constexpr Command kClientAnnouncement{1, 3, kCurrentServer, kAnonymousRequest};
// QNHeatBeating sends this through sendNoResponse, so no wait for an answer starts and it has no
// reply constant.
inline constexpr Command kHeartbeat{48, 9};
// Main 0 is a real number here, so a zero main cannot serve as a mark for "no command".
inline constexpr Command kNotifyPush{0, 1};
inline constexpr Command kDialogPush{96, 1};
// QNSegment::flush writes main and sub as one byte each. 127 is the highest value in the list and
// the last that reads the same from a signed and an unsigned byte.
inline constexpr Command kNotEnoughDiamondPush{58, 127};

// Version, account and entering the game.
inline constexpr Command kVersionCheck{18, 1, kDefaultVcsID};
// Replies and pushes give just the pair, since destination and flag matter when initOutputSegment
// builds a frame to send.
inline constexpr Command kVersionCheckReply{18, 2};
// The named destination goes into the header unchanged, so this request does not depend on which
// server module the sender has chosen.
inline constexpr Command kAccountLogin{16, 1, kDefaultLoginID};
// The sub is 1 + 48 = 49, not 2: 16, 2 is already the request kRegistAccount.
inline constexpr Command kAccountLoginReply{16, 49};
inline constexpr Command kRegistAccount{16, 2, kDefaultLoginID};
// Keeps the same distance as the login pair: 2 + 48 = 50.
inline constexpr Command kRegistAccountReply{16, 50};
inline constexpr Command kBindAccount{16, 69, kDefaultLoginID};
inline constexpr Command kBindAccountReply{16, 70};
// Sets both optional fields: a fixed destination for the header and the flag that ends the prefix
// in front of the payload.
inline constexpr Command kServerList{17, 3, kDefaultIpdId, kAnonymousRequest};
inline constexpr Command kServerListReply{17, 4};
// From here on the requests leave the destination to the default of Command, except kPaymentOrder.
inline constexpr Command kLoginGame{48, 1};
inline constexpr Command kLoginGameReply{48, 2};
inline constexpr Command kRandomName{48, 10};
inline constexpr Command kRandomNameReply{48, 11};
inline constexpr Command kCreatePlayer{48, 5};
inline constexpr Command kCreatePlayerReply{48, 6};
inline constexpr Command kPlayerLogin{48, 7};
inline constexpr Command kPlayerLoginReply{48, 8};

// The player and the town.
inline constexpr Command kSyncChangePush{86, 1};
inline constexpr Command kGameSettingPush{86, 2};
// Uses main 85 like the levels, so 24 is taken there too, right after kLevelAcceptPrizeReply at
// 23.
inline constexpr Command kFunctionOpenPush{85, 24};
inline constexpr Command kBadgePush{96, 2};
inline constexpr Command kWeatherPush{89, 1};
inline constexpr Command kTalkStoryPush{87, 1};
inline constexpr Command kLookPlayer{48, 17};
inline constexpr Command kLookPlayerReply{48, 18};
inline constexpr Command kPowerBuy{58, 1};
// Main 58 is shared with kNotEnoughDiamondPush and the charge frames; 86, the next sub after this
// pair, is kChargePrizeGet.
inline constexpr Command kPopulationBuy{58, 84};
inline constexpr Command kPopulationBuyReply{58, 85};

// Levels.
inline constexpr Command kLevelList{85, 1};
inline constexpr Command kLevelListReply{85, 2};
inline constexpr Command kEnterInst{85, 5};
inline constexpr Command kEnterInstReply{85, 6};
inline constexpr Command kExitInst{85, 20};
inline constexpr Command kGridEvent{85, 7};
inline constexpr Command kGridEventReply{85, 8};
inline constexpr Command kLevelAcceptPrize{85, 22};
inline constexpr Command kLevelAcceptPrizeReply{85, 23};
inline constexpr Command kLevelSwipe{85, 33};
inline constexpr Command kLevelSwipeReply{85, 34};
inline constexpr Command kInstPassedPush{85, 16};
inline constexpr Command kLevelOpenPush{85, 17};
inline constexpr Command kLevelPrizePush{85, 18};

// Missions.
inline constexpr Command kMissionFinish{52, 2};
inline constexpr Command kMissionFinishReply{52, 3};
// The push holds sub 1, so the request in this group is even and its reply odd. Elsewhere it is
// often the reverse, as with kVersionCheck at 1 and 2, so parity does not tell the direction.
inline constexpr Command kNewMissionPush{52, 1};
inline constexpr Command kMissionProgressPush{52, 4};

// Pets.
inline constexpr Command kPetSwallow{88, 4};
inline constexpr Command kPetSwallowReply{88, 5};
inline constexpr Command kPetEvolution{88, 6};
inline constexpr Command kPetEvolutionReply{88, 7};
inline constexpr Command kPetSummon{88, 11};
inline constexpr Command kPetSummonReply{88, 12};
inline constexpr Command kPetBornReply{88, 2};
// The config pushes hold 3, 8, 9 and 10, in between the request pairs, so a free sub cannot be
// found by looking at the requests alone.
inline constexpr Command kPetBornConfigPush{88, 3};
inline constexpr Command kPetSwallowConfigPush{88, 8};
inline constexpr Command kPetEvolutionConfigPush{88, 9};
inline constexpr Command kPetSummonConfigPush{88, 10};

// Formation, postures and talents.
inline constexpr Command kSetFormation{48, 32};
inline constexpr Command kSetFormationReply{48, 33};
inline constexpr Command kPostureSet{84, 1};
inline constexpr Command kPostureSetReply{84, 2};
inline constexpr Command kTalentLvlUp{84, 4};
inline constexpr Command kTalentLvlUpReply{84, 5};
inline constexpr Command kTalentPointClean{84, 6};
inline constexpr Command kTalentPointCleanReply{84, 7};
// Sub 3 lies between the posture pair 1, 2 and the talent pairs that start at 4.
inline constexpr Command kPostureOpenPush{84, 3};
inline constexpr Command kFetterPush{100, 1};

// Items and equipment.
inline constexpr Command kEquipItem{53, 1};
inline constexpr Command kEquipItemReply{53, 2};
inline constexpr Command kUnEquipItem{53, 3};
inline constexpr Command kUnEquipItemReply{53, 4};
inline constexpr Command kAutoEquip{53, 24};
inline constexpr Command kAutoEquipReply{53, 25};
inline constexpr Command kEquipUpgradeInfo{53, 7};
inline constexpr Command kEquipUpgradeInfoReply{53, 8};
inline constexpr Command kEquipUpgrade{53, 21};
inline constexpr Command kEquipUpgradeReply{53, 22};
inline constexpr Command kSyntheticInfo{56, 1};
inline constexpr Command kSyntheticInfoReply{56, 2};
inline constexpr Command kSynthetic{56, 3};
inline constexpr Command kSyntheticReply{56, 4};
// Has no reply constant: sub 6, which the plus-one pattern would give, is the request kItemView.
inline constexpr Command kSellItem{56, 5};
inline constexpr Command kItemView{56, 6};
inline constexpr Command kItemViewReply{56, 7};
inline constexpr Command kUseItem{56, 18};
inline constexpr Command kUseItemReply{56, 19};
// Belongs to main 48, not to 53 or 56 like the other item frames.
inline constexpr Command kExpandItemBag{48, 40};
inline constexpr Command kExpandItemBagReply{48, 41};
inline constexpr Command kUpdateEquipPush{53, 23};

// Fates.
inline constexpr Command kHuntFateInit{51, 1};
inline constexpr Command kHuntFateInitReply{51, 2};
inline constexpr Command kHuntFate{51, 3};
inline constexpr Command kHuntFateReply{51, 4};
inline constexpr Command kSellAllFate{51, 5};
inline constexpr Command kSellAllFateReply{51, 6};
inline constexpr Command kGetAllFate{51, 7};
inline constexpr Command kGetAllFateReply{51, 8};
inline constexpr Command kAutoHuntFate{51, 9};
inline constexpr Command kAutoHuntFateReply{51, 10};
inline constexpr Command kGetFate{51, 11};
inline constexpr Command kGetFateReply{51, 12};
inline constexpr Command kDevourAllFate{51, 13};
inline constexpr Command kDevourAllFateReply{51, 14};
inline constexpr Command kDevourFate{51, 17};
inline constexpr Command kDevourFateReply{51, 18};
inline constexpr Command kSellFate{51, 19};
inline constexpr Command kSellFateReply{51, 20};
inline constexpr Command kEquipFate{51, 21};
inline constexpr Command kEquipFateReply{51, 22};
inline constexpr Command kUnEquipFate{51, 23};
inline constexpr Command kUnEquipFateReply{51, 24};
inline constexpr Command kLockLevel4{51, 33};
// Shares the pair 51, 34 with kOpenFateShop. This one is received and the other is sent, so a
// lookup by main and sub must also know the direction.
inline constexpr Command kLockLevel4Reply{51, 34};
// Sent as 51, 34 and answered as 51, 35. A 51, 34 that arrives is therefore kLockLevel4Reply and
// not an answer to this request.
inline constexpr Command kOpenFateShop{51, 34};
inline constexpr Command kOpenFateShopReply{51, 35};
inline constexpr Command kBuyFate{51, 36};
inline constexpr Command kBuyFateReply{51, 37};
inline constexpr Command kExpandFateBag{51, 38};
inline constexpr Command kExpandFateBagReply{51, 39};
// Sub 16 lies apart from the pairs around it, which end at 14 and go on at 17.
inline constexpr Command kOpenFateBagReply{51, 16};

// Arena and leaderboards.
inline constexpr Command kPvpInit{49, 4};
inline constexpr Command kPvpInitReply{49, 5};
inline constexpr Command kPvpChallenge{49, 6};
inline constexpr Command kPvpChallengeReply{49, 7};
inline constexpr Command kPvpTopTen{49, 9};
// The reply to sub 9 is 16, not 10.
inline constexpr Command kPvpTopTenReply{49, 16};
inline constexpr Command kPvpRefresh{49, 54};
inline constexpr Command kPvpRefreshReply{49, 55};
inline constexpr Command kPvpBuyTime{49, 56};
inline constexpr Command kPvpBuyTimeReply{49, 57};
inline constexpr Command kPvpClearCdReply{49, 47};
inline constexpr Command kPvpGetPrizeReply{49, 49};
inline constexpr Command kRankList{54, 1};
inline constexpr Command kRankListReply{54, 2};
inline constexpr Command kAbattoirInitReply{98, 2};

// Boss raids.
inline constexpr Command kDemonorList{99, 1};
inline constexpr Command kDemonorListReply{99, 2};
inline constexpr Command kDemonorBattle{99, 3};
inline constexpr Command kDemonorBattleReply{99, 4};
// Subs 5 and 6 are both requests. The frame at 6 is kDemonorAuleBuy and not an answer to this one,
// and the pairs start again at 7.
inline constexpr Command kDemonorShare{99, 5};
inline constexpr Command kDemonorAuleBuy{99, 6};
inline constexpr Command kDemonorKillAward{99, 7};
inline constexpr Command kDemonorKillAwardReply{99, 8};
inline constexpr Command kDemonorRanklist{99, 9};
// The same jump as in the arena: 9 is answered by 16, and the next pair starts at 17.
inline constexpr Command kDemonorRanklistReply{99, 16};
inline constexpr Command kDemonorFeatsAwardState{99, 17};
inline constexpr Command kDemonorFeatsAwardStateReply{99, 18};
inline constexpr Command kDemonorFeatsAwardGet{99, 19};
inline constexpr Command kDemonorFeatsAwardGetReply{99, 20};
inline constexpr Command kDemonorAuleBuyInit{99, 21};
inline constexpr Command kDemonorAuleBuyInitReply{99, 22};
inline constexpr Command kDemonorDesc{99, 23};
inline constexpr Command kDemonorDescReply{99, 24};

// Escort.
inline constexpr Command kEscortInit{62, 1};
inline constexpr Command kEscortInitReply{62, 2};
inline constexpr Command kGoddessesRefresh{62, 5};
inline constexpr Command kGoddessesRefreshReply{62, 6};
inline constexpr Command kEscortStart{62, 7};
inline constexpr Command kEscortStartReply{62, 8};
inline constexpr Command kEscortRob{62, 9};
inline constexpr Command kEscortRobReply{62, 10};
inline constexpr Command kEscortExit{62, 12};

// Dragons.
inline constexpr Command kDragonSlayInit{48, 37};
inline constexpr Command kDragonSlayInitReply{48, 38};
inline constexpr Command kDragonSlayCalc{48, 42};
inline constexpr Command kDragonSlayCalcReply{48, 43};
// Numbered below kDragonSlayInit, 35 against 37, so the numbers do not give the order in which the
// frames are used.
inline constexpr Command kDragonSlay{48, 35};
inline constexpr Command kDragonSlayReply{48, 36};
inline constexpr Command kDragonBallReply{48, 44};
inline constexpr Command kDragonBallSecondReply{48, 59};

// Chat and mail.
inline constexpr Command kSendChat{55, 2};
inline constexpr Command kDeleteMail{55, 5};
inline constexpr Command kChatPush{55, 1};

// Prizes and activities.
inline constexpr Command kSignin{48, 51};
inline constexpr Command kSigninReply{48, 52};
// Lies far from the other sign-in frames at 50 to 54, but under the same main 48.
inline constexpr Command kFillSignin{48, 90};
inline constexpr Command kFillSigninReply{48, 91};
inline constexpr Command kSigninPrize{48, 53};
inline constexpr Command kSigninPrizeReply{48, 54};
inline constexpr Command kOnlinePrizeGet{48, 47};
inline constexpr Command kOnlinePrizeGetReply{48, 48};
inline constexpr Command kPlayerPrizeGet{48, 56};
inline constexpr Command kPlayerPrizeGetReply{48, 57};
inline constexpr Command kCampaignOpen{124, 2};
inline constexpr Command kCampaignOpenReply{124, 3};
inline constexpr Command kCampaignAward{124, 4};
inline constexpr Command kCampaignAwardReply{124, 5};
inline constexpr Command kExchangeCode{101, 1};
inline constexpr Command kExchangeCodeReply{101, 2};
// Subs 49 and 50 are pushes wedged between the pairs 47, 48 and 51, 52, so neither answers a
// request beside it.
inline constexpr Command kSigninPush{48, 50};
inline constexpr Command kOnlinePrizePush{48, 49};
inline constexpr Command kPrizeListPush{48, 55};
inline constexpr Command kCampaignListPush{124, 1};

// Shops and payment.
inline constexpr Command kShopList{57, 1};
inline constexpr Command kShopListReply{57, 2};
inline constexpr Command kShopBuy{57, 3};
// Uses main 16 and the destination of the account requests, unlike the other shop frames, which
// are under 57 and 58.
inline constexpr Command kPaymentOrder{16, 80, kDefaultLoginID};
inline constexpr Command kPaymentOrderReply{16, 81};
inline constexpr Command kChargePrizeGet{58, 86};
inline constexpr Command kSimulateChargeReply{58, 4};
inline constexpr Command kChargeResultPush{58, 8};
// Sub 88 is two past kChargePrizeGet at 86. It comes unasked and is not that request's reply.
inline constexpr Command kChargePrizePush{58, 88};
inline constexpr Command kChargeListPush{58, 89};

}  // namespace qan
