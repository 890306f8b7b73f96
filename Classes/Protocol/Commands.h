/*
 * Keeps the client's protocol as a table of compile-time rows. A row's value holds the key, the
 * answer's key, the destination and the flag, while its type holds the messages and the field that
 * marks a refusal, which refusalIn uses to pick its test. Answers are written out in each row
 * because four of them break the usual step of sub plus 1. Rows are grouped by subject and not by
 * main number, so 48 turns up in several sections. A new request needs both its row and a line in
 * forEachRequest.
 */
#pragma once

#include "Command.h"
#include "PBForward.h"

/// Every frame that the client sends or understands, and the local server with it. `kX` is a request, and
/// `kX.reply` the frame that answers it under the request's serial; a `kXPush` comes unasked, and a `kXReply`
/// answers a request that the client does not make.
namespace qan {

// The link itself and the server's notices.
inline constexpr Command kClientAnnouncement{1, 3, kCurrentServer, kAnonymousRequest};
// The answer's key {48, 10} is also the request key of kRandomName, and both have the number 48 *
// 256 + 10 = 12298. The two compare equal, so a lookup by key must first know which way the frame
// travels.
inline constexpr Exchange<NoPayload, NoReply> kHeartbeat{{48, 9}, {48, 10}};
// A push is built from its two key numbers alone, so its destination and flag stay at Command's
// defaults. It cannot be given to refusalIn, which takes an Exchange.
inline constexpr Push<protocol::MsgNotify> kNotifyPush{0, 1};
inline constexpr Push<protocol::MsgDialogPush> kDialogPush{96, 1};
// The arrival of the frame is the whole message: NoPayload accepts any bytes and keeps none of
// them, so a handler has nothing to read.
inline constexpr Push<NoPayload> kNotEnoughDiamondPush{58, 127};

// Version, account and entering the game.
inline constexpr Exchange<protocol::MsgVersionCheckRequest, protocol::MsgVersionCheckResponse> kVersionCheck{
    {18, 1}, {18, 2}, kDefaultVcsID};
// The answer lies 48 above the request, not 1. The usual step would give {16, 2}, which is the
// request key of kRegistAccount.
inline constexpr Exchange<protocol::MsgLoginRequest, protocol::MsgLoginResponse> kAccountLogin{
    {16, 1}, {16, 49}, kDefaultLoginID};
// Sub 2 is answered by 50 in the same way. Neither this row nor the login declares a refusal, so
// refusalIn gives nothing for them and the reader of the reply has to look for a failure itself.
inline constexpr Exchange<protocol::MsgRegistRequest, protocol::MsgRegistResponse> kRegistAccount{
    {16, 2}, {16, 50}, kDefaultLoginID};
// Here a false result does count as a refusal. Like the two rows above, it must name
// kDefaultLoginID, or the frame would go to the chosen game server.
inline constexpr Exchange<protocol::MsgBindAccountRequest, protocol::MsgBindAccountResponse, Refusal::Result>
    kBindAccount{{16, 69}, {16, 70}, kDefaultLoginID};
/// Answered by the bare list of worlds.
inline constexpr Exchange<NoPayload, std::string> kServerList{{17, 3}, {17, 4}, kDefaultIpdId, kAnonymousRequest};
// From here on the requests leave out the destination, except kPaymentOrder. They go to
// kCurrentServer, so the player must have chosen a game server before they are sent.
inline constexpr Exchange<protocol::MsgLoginGameRequest, protocol::MsgLoginGameResponse> kLoginGame{{48, 1}, {48, 2}};
inline constexpr Exchange<protocol::MsgRandomNameRequest, protocol::MsgRandomNameRespose> kRandomName{{48, 10},
                                                                                                      {48, 11}};
inline constexpr Exchange<protocol::MsgCreatePlayerRequest, protocol::MsgCreatePlayerResponse> kCreatePlayer{{48, 5},
                                                                                                             {48, 6}};
inline constexpr Exchange<protocol::MsgPlayerLoginRequest, protocol::MsgPlayerLoginResponse> kPlayerLogin{{48, 7},
                                                                                                          {48, 8}};

// The player and the town.
inline constexpr Push<protocol::PBSyncChange> kSyncChangePush{86, 1};
inline constexpr Push<protocol::GameSettingData> kGameSettingPush{86, 2};
// Uses main number 85 like the levels below, right after the answer {85, 23} of kLevelAcceptPrize.
// Whoever adds a level frame has to count this row too.
inline constexpr Push<protocol::FunctionOpenData> kFunctionOpenPush{85, 24};
inline constexpr Push<protocol::PBBadgePush> kBadgePush{96, 2};
inline constexpr Push<protocol::WeatherData> kWeatherPush{89, 1};
inline constexpr Push<protocol::TalkStory> kTalkStoryPush{87, 1};
// The reply has the same type as that of kPlayerLogin, so only the key, {48, 18} here and {48, 8}
// there, tells which request it answers.
inline constexpr Exchange<protocol::MsgLookPlayerRequest, protocol::MsgPlayerLoginResponse> kLookPlayer{{48, 17},
                                                                                                        {48, 18}};
/// Answered by a question, and then by the change that buying makes.
inline constexpr Exchange<protocol::MsgPowerBuyRequest, NoReply> kPowerBuy{{58, 1}, {58, 2}};
/// A purchase that makes no room is refused without words; the server refuses with its reasons in a notice.
inline constexpr auto kPopulationBuy =
    Exchange<protocol::MsgPopulationBuyRequest, protocol::MsgPopulationBuyResponse, Refusal::Amount>{{58, 84}, {58, 85}}
        .toldBy("PetList.BuyPopulationFail");
// Supplies the amount that refusalIn tests for kPopulationBuy: 0 is a refusal, and 1 is not. It
// has to stand before the first use of refusalIn with this reply, because the general AmountIn is
// only declared and has no body.
template <>
struct AmountIn<protocol::MsgPopulationBuyResponse> {
    // The auto parameter makes this a template, so its body is compiled only where it is called.
    // This header therefore manages without the reply's full definition, but the caller needs it.
    static int of(const auto& reply) { return reply.populationbuy(); }
};

// Levels.
inline constexpr Exchange<protocol::MsgLevelListRequest, protocol::MsgLevelListResponse> kLevelList{{85, 1}, {85, 2}};
// Entering and leaving send the same message type, so the key alone says which is meant: {85, 5}
// here and {85, 20} in kExitInst.
inline constexpr Exchange<protocol::MsgEnterOrExitInstRequest, protocol::MsgEnterInstResponse> kEnterInst{{85, 5},
                                                                                                          {85, 6}};
// NoReply has no fields, so a row that uses it must keep Refusal::None. With another value
// refusalIn would not compile for it.
inline constexpr Exchange<protocol::MsgEnterOrExitInstRequest, NoReply> kExitInst{{85, 20}, {85, 21}};
// On a false result, refusalIn looks for msg, errmsg and tip in that order and returns the first
// that the reply type has, even when it is empty.
inline constexpr Exchange<protocol::MsgGridEventRequest, protocol::MsgGridEventResponse, Refusal::Result> kGridEvent{
    {85, 7}, {85, 8}};
inline constexpr Exchange<protocol::MsgLevelAcceptPrizeRequest, protocol::MsgLevelAcceptPrizeResponse, Refusal::Result>
    kLevelAcceptPrize{{85, 22}, {85, 23}};
inline constexpr Exchange<protocol::MsgLevelSwipeRequest, protocol::MsgLevelSwipeResponse> kLevelSwipe{{85, 33},
                                                                                                       {85, 34}};
// Subs 16 to 18 are pushes amid the requests of the same main number, so a sub does not show the
// direction of a frame.
inline constexpr Push<protocol::InstPassed> kInstPassedPush{85, 16};
inline constexpr Push<protocol::LevelOpen> kLevelOpenPush{85, 17};
inline constexpr Push<protocol::LevelPrizeData> kLevelPrizePush{85, 18};

// Missions.
inline constexpr Exchange<protocol::MissionFinishRequest, protocol::MissionFinishResponse, Refusal::Msg> kMissionFinish{
    {52, 2}, {52, 3}};
inline constexpr Push<protocol::NewMissionPush> kNewMissionPush{52, 1};
inline constexpr Push<protocol::SyncMissionProgress> kMissionProgressPush{52, 4};

// Pets.
inline constexpr Exchange<protocol::PBPetSwallowRequest, protocol::PBPetSwallowResponse, Refusal::Result> kPetSwallow{
    {88, 4}, {88, 5}};
inline constexpr Exchange<protocol::PBPetEvolutionRequest, protocol::PBPetEvolutionResponse, Refusal::Result>
    kPetEvolution{{88, 6}, {88, 7}};
inline constexpr Exchange<protocol::MsgPetSummonRequest, protocol::MsgPetSummonResponse, Refusal::Result> kPetSummon{
    {88, 11}, {88, 12}};
// The usual step would put the request for this at {88, 1}, which has no row here, so do not take
// that number for a free one.
inline constexpr Push<NoPayload> kPetBornReply{88, 2};
// Unlike the three configuration pushes below, this one is not parsed. To read anything from it,
// the row needs a message type in place of NoPayload.
inline constexpr Push<NoPayload> kPetBornConfigPush{88, 3};
// Subs 8 to 10 fill the gap between the answer of kPetEvolution and the request of kPetSummon, so
// under 88 everything from 2 to 12 is taken.
inline constexpr Push<protocol::PBPetSwallowConfig> kPetSwallowConfigPush{88, 8};
inline constexpr Push<protocol::PBPetEvolutionConfig> kPetEvolutionConfigPush{88, 9};
inline constexpr Push<protocol::PBPetSummonConfig> kPetSummonConfigPush{88, 10};

// Formation, postures and talents.
/// The server also pushes its reply when a change of its own moves the formation.
inline constexpr Exchange<protocol::MsgFormationRequest, protocol::MsgFormationResponse> kSetFormation{{48, 32},
                                                                                                       {48, 33}};
inline constexpr Exchange<protocol::MsgPostureSetRequest, protocol::MsgPostureSetResponse, Refusal::Result> kPostureSet{
    {84, 1}, {84, 2}};
inline constexpr Exchange<protocol::MsgTalentLvlUpRequest, protocol::MsgTalentLvlUpResponse, Refusal::Result>
    kTalentLvlUp{{84, 4}, {84, 5}};
inline constexpr Exchange<protocol::MsgTalentPointCleanRequest, protocol::MsgTalentPointCleanResponse, Refusal::Result>
    kTalentPointClean{{84, 6}, {84, 7}};
// Sits between the answer of kPostureSet and the request of kTalentLvlUp, so 84 is taken from 1 to
// 7 without a gap.
inline constexpr Push<protocol::MsgPostureOpenPush> kPostureOpenPush{84, 3};
inline constexpr Push<protocol::PBFormationFetterPush> kFetterPush{100, 1};

// Items and equipment.
inline constexpr Exchange<protocol::MsgEquipRequestOrResponse, protocol::MsgEquipRequestOrResponse> kEquipItem{{53, 1},
                                                                                                               {53, 2}};
// As in kEquipItem, one type serves both directions. The message alone does not show whether it
// asks or answers; {53, 3} asks and {53, 4} answers.
inline constexpr Exchange<protocol::MsgUnEquipRequestOrResponse, protocol::MsgUnEquipRequestOrResponse> kUnEquipItem{
    {53, 3}, {53, 4}};
inline constexpr Exchange<protocol::MsgAutoEquipRequeust, protocol::MsgAutoEquipResponse> kAutoEquip{{53, 24},
                                                                                                     {53, 25}};
inline constexpr Exchange<protocol::PBEquipUpgradeInfoRequest, protocol::PBEquipUpgradeInfoResponse> kEquipUpgradeInfo{
    {53, 7}, {53, 8}};
inline constexpr Exchange<protocol::PBEquipUpgradeRequest, protocol::PBEquipUpgradeResponse, Refusal::Result>
    kEquipUpgrade{{53, 21}, {53, 22}};
inline constexpr Exchange<protocol::PBSyntheticInfoRequest, protocol::PBSyntheticInfoResponse> kSyntheticInfo{{56, 1},
                                                                                                              {56, 2}};
// Refusal::Code reads result the other way round from Refusal::Result: 0 is success, and 5, say,
// is a refusal. Declared as Result, the row would take 0 for a refusal and 5 for success.
inline constexpr Exchange<protocol::PBSyntheticRequest, protocol::PBSyntheticResponse, Refusal::Code> kSynthetic{
    {56, 3}, {56, 4}};
// The key kept for the answer, {56, 6}, is the request key of kItemView in the next row, and both
// have the number 56 * 256 + 6 = 14342. Coming in, that number belongs to selling; going out, it
// asks for a view.
inline constexpr Exchange<protocol::MsgSellItemRequest, NoReply> kSellItem{{56, 5}, {56, 6}};
inline constexpr Exchange<protocol::MsgItemViewRequest, protocol::MsgItemViewResponse> kItemView{{56, 6}, {56, 7}};
inline constexpr Exchange<protocol::MsgUseItemRequest, protocol::MsgUseItemResponse, Refusal::Result> kUseItem{
    {56, 18}, {56, 19}};
// Stands under 48 and not under 53 or 56 like the other item rows. Its neighbours are elsewhere:
// kDragonSlayCalc goes on at 42.
inline constexpr Exchange<protocol::MsgExpandItemBagRequest, protocol::MsgExpandItemBagResponse> kExpandItemBag{
    {48, 40}, {48, 41}};
inline constexpr Push<protocol::UpdateEquipOnBodyPush> kUpdateEquipPush{53, 23};

// Fates.
inline constexpr Exchange<protocol::MsgHuntFateInitRequest, protocol::MsgHuntFateInitResponse> kHuntFateInit{{51, 1},
                                                                                                             {51, 2}};
inline constexpr Exchange<protocol::MsgHuntFateRequest, protocol::MsgHuntFateResponse, Refusal::Result> kHuntFate{
    {51, 3}, {51, 4}};
inline constexpr Exchange<protocol::MsgSellAllFateRequest, protocol::MsgSellAllFateResponse> kSellAllFate{{51, 5},
                                                                                                          {51, 6}};
inline constexpr Exchange<protocol::MsgGetAllFateRequest, protocol::MsgGetAllFateResponse> kGetAllFate{{51, 7},
                                                                                                       {51, 8}};
// No refusal is declared here, although kHuntFate has one. For this reply refusalIn gives nothing,
// and the caller has to judge the contents.
inline constexpr Exchange<protocol::MsgAutoHuntFateRequest, protocol::MsgAutoHuntFateResponse> kAutoHuntFate{{51, 9},
                                                                                                             {51, 10}};
inline constexpr Exchange<protocol::MsgGetFateRequest, protocol::MsgGetFateResponse> kGetFate{{51, 11}, {51, 12}};
inline constexpr Exchange<protocol::MsgDevourAllFateRequest, protocol::MsgDevourAllFateResponse, Refusal::Result>
    kDevourAllFate{{51, 13}, {51, 14}};
// Starts at 17 because 16 is kOpenFateBagReply, whose request the usual step would put at 15.
inline constexpr Exchange<protocol::MsgDevourFateRequest, protocol::MsgDevourFateResponse, Refusal::Result> kDevourFate{
    {51, 17}, {51, 18}};
inline constexpr Exchange<protocol::MsgSellFateRequest, protocol::MsgSellFateResponse> kSellFate{{51, 19}, {51, 20}};
inline constexpr Exchange<protocol::MsgEquipFateRequest, protocol::MsgEquipFateResponse, Refusal::Result> kEquipFate{
    {51, 21}, {51, 22}};
inline constexpr Exchange<protocol::MsgUnEquipFateRequest, protocol::MsgUnEquipFateResponse, Refusal::Result>
    kUnEquipFate{{51, 23}, {51, 24}};
/// Its reply's key is also that of the request to open the shop: the two directions never meet.
inline constexpr Exchange<protocol::MsgLockLevel4Request, protocol::MsgLockLevel4Response> kLockLevel4{{51, 33},
                                                                                                       {51, 34}};
// Has the number 51 * 256 + 34 = 13090, the same as kLockLevel4.reply. A single map from numbers
// to rows for both directions would lose one of the two.
inline constexpr Exchange<protocol::MsgOpenFateShopRequest, protocol::MsgOpenFateShopResponse> kOpenFateShop{{51, 34},
                                                                                                             {51, 35}};
inline constexpr Exchange<protocol::MsgBuyFateRequest, protocol::MsgBuyFateResponse, Refusal::Result> kBuyFate{
    {51, 36}, {51, 37}};
inline constexpr Exchange<protocol::MsgExpandFateBagRequest, protocol::MsgExpandFateBagResponse> kExpandFateBag{
    {51, 38}, {51, 39}};
// There is no Exchange here whose answer this could be, so it is a Push. It is therefore not
// visited by forEachRequest and cannot be tested with refusalIn.
inline constexpr Push<protocol::MsgOpenFateBagResponse> kOpenFateBagReply{51, 16};

// Arena and leaderboards.
inline constexpr Exchange<protocol::MsgPvpInitRequest, protocol::MsgPvpInitResponse> kPvpInit{{49, 4}, {49, 5}};
inline constexpr Exchange<protocol::MsgPvpRequest, protocol::MsgPvpResponse> kPvpChallenge{{49, 6}, {49, 7}};
// The answer is sub 16, where the usual step would give 10. kDemonorRanklist makes the same jump
// from 9 to 16.
inline constexpr Exchange<protocol::MsgPvpTopTenRequest, protocol::MsgPvpTopTenResponse> kPvpTopTen{{49, 9}, {49, 16}};
// Brings the same message type as kPvpInit, so one reader can serve both. The keys {49, 55} and
// {49, 5} tell them apart.
inline constexpr Exchange<protocol::MsgPvpRefreshRequest, protocol::MsgPvpInitResponse> kPvpRefresh{{49, 54}, {49, 55}};
inline constexpr Exchange<protocol::MsgPvpBuyTimeRequest, protocol::MsgPvpBuyTimeResponse> kPvpBuyTime{{49, 56},
                                                                                                       {49, 57}};
// By the usual step this and kPvpGetPrizeReply would answer subs 46 and 48, which have no rows
// here.
inline constexpr Push<protocol::MsgPvpClearCdResponse> kPvpClearCdReply{49, 47};
inline constexpr Push<protocol::MsgPvpGetPrizeResponse> kPvpGetPrizeReply{49, 49};
inline constexpr Exchange<protocol::MsgRankListRequest, protocol::MsgRankListResponse> kRankList{{54, 1}, {54, 2}};
inline constexpr Push<protocol::MsgAbattoirInitResponse> kAbattoirInitReply{98, 2};

// Boss raids.
inline constexpr Exchange<protocol::MsgDemonorListRequest, protocol::MsgDemonorListResponse> kDemonorList{{99, 1},
                                                                                                          {99, 2}};
inline constexpr Exchange<protocol::MsgDemonorBattleRequest, protocol::MsgDemonorBattleResponse> kDemonorBattle{
    {99, 3}, {99, 4}};
// Three rows form a chain: the answer {99, 6} of this one is the request of kDemonorAuleBuy, whose
// answer {99, 7} is the request of kDemonorKillAward. Neither key means anything certain until the
// direction is known.
inline constexpr Exchange<protocol::MsgDemonorShareRequest, NoReply> kDemonorShare{{99, 5}, {99, 6}};
inline constexpr Exchange<protocol::MsgDemonorAuleBuyRequest, NoReply> kDemonorAuleBuy{{99, 6}, {99, 7}};
inline constexpr Exchange<protocol::MsgDemonorKillAwardRequest, protocol::MsgDemonorKillAwardResponse>
    kDemonorKillAward{{99, 7}, {99, 8}};
// Another answer away from the usual step. Subs 10 to 15 have no row, and the next request goes on
// at 17.
inline constexpr Exchange<protocol::MsgDemonorRanklistRequest, protocol::MsgDemonorRanklistResponse> kDemonorRanklist{
    {99, 9}, {99, 16}};
inline constexpr Exchange<protocol::MsgDemonorFeatsAwardStateRequest, protocol::MsgDemonorFeatsAwardStateResponse>
    kDemonorFeatsAwardState{{99, 17}, {99, 18}};
// The only row under 99 that declares a refusal. For the others refusalIn gives nothing, whatever
// the reply holds.
inline constexpr Exchange<protocol::MsgDemonorFeatsAwardGetRequest, protocol::MsgDemonorFeatsAwardGetResponse,
                          Refusal::Result>
    kDemonorFeatsAwardGet{{99, 19}, {99, 20}};
inline constexpr Exchange<protocol::MsgDemonorAuleBuyInitRequest, protocol::MsgDemonorAuleBuyInitResponse>
    kDemonorAuleBuyInit{{99, 21}, {99, 22}};
inline constexpr Exchange<protocol::MsgDemonorDescRequest, protocol::MsgDemonorDescResponse> kDemonorDesc{{99, 23},
                                                                                                          {99, 24}};

// Escort.
/// Answered by the escort's state, which is also pushed whenever the player's own escort changes.
inline constexpr Exchange<protocol::MsgEscortInitRequest, NoReply> kEscortInit{{62, 1}, {62, 2}};
// Has the same key as kEscortInit.reply, so the answer to that request and an unasked change
// arrive as the same frame. The state is read through this row in both cases, which is why
// kEscortInit can do with NoReply.
inline constexpr Push<protocol::MsgEscortInitResponse> kEscortInitPush{62, 2};
inline constexpr Exchange<protocol::MsgGoddessesRefreshRequest, protocol::MsgGoddessesRefreshResponse, Refusal::Result>
    kGoddessesRefresh{{62, 5}, {62, 6}};
inline constexpr Exchange<protocol::MsgEscortStartRequest, protocol::MsgEscortStartResponse, Refusal::Result>
    kEscortStart{{62, 7}, {62, 8}};
inline constexpr Exchange<protocol::MsgEscortRobRequest, protocol::MsgEscortRobResponse, Refusal::Result> kEscortRob{
    {62, 9}, {62, 10}};
inline constexpr Exchange<protocol::MsgEscortExitRequest, NoReply> kEscortExit{{62, 12}, {62, 13}};

// Dragons.
inline constexpr Exchange<protocol::MsgDragonSlayInitRequest, protocol::MsgDragonSlayInitResponse> kDragonSlayInit{
    {48, 37}, {48, 38}};
// Of the three dragon requests only this one declares a refusal. Their subs do not follow the
// order of the rows: 37, 42 and then 35.
inline constexpr Exchange<protocol::MsgDragonSlayCalcRequest, protocol::MsgDragonSlayCalcResponse, Refusal::Result>
    kDragonSlayCalc{{48, 42}, {48, 43}};
inline constexpr Exchange<protocol::MsgDragonSlayRequest, protocol::MsgDragonSlayResponse> kDragonSlay{{48, 35},
                                                                                                       {48, 36}};
// This key and {48, 59} below carry the same message type. Each needs its own row, because a row
// stands for exactly one key.
inline constexpr Push<protocol::MsgDragonBallResponse> kDragonBallReply{48, 44};
inline constexpr Push<protocol::MsgDragonBallResponse> kDragonBallSecondReply{48, 59};

// Chat and mail.
inline constexpr Exchange<protocol::MsgChatRequest, NoReply> kSendChat{{55, 2}, {55, 3}};
// Mail shares the main number 55 with chat. As with kSendChat there is no reply to parse, so a
// caller cannot wait for a message that confirms the deletion.
inline constexpr Exchange<protocol::MsgDeleteMailRequest, NoReply> kDeleteMail{{55, 5}, {55, 6}};
inline constexpr Push<protocol::MsgChatPush> kChatPush{55, 1};

// Prizes and activities.
inline constexpr Exchange<protocol::MsgSigninRequest, protocol::MsgSigninResponse, Refusal::Result> kSignin{{48, 51},
                                                                                                            {48, 52}};
// Shares its reply type with kSignin, so one reader can serve both, while the answers come under
// {48, 91} and {48, 52}.
inline constexpr Exchange<protocol::MsgFillSigninRequest, protocol::MsgSigninResponse, Refusal::Result> kFillSignin{
    {48, 90}, {48, 91}};
inline constexpr Exchange<protocol::MsgSigninPrizeRequest, protocol::MsgSigninPrizeResponse, Refusal::Result>
    kSigninPrize{{48, 53}, {48, 54}};
inline constexpr Exchange<protocol::MsgPrizeEverydayGetRequest, protocol::MsgPrizeEverydayGetResponse, Refusal::Result>
    kOnlinePrizeGet{{48, 47}, {48, 48}};
inline constexpr Exchange<protocol::MsgPlayerPrizeGetRequest, protocol::MsgPlayerPrizeGetResponse> kPlayerPrizeGet{
    {48, 56}, {48, 57}};
inline constexpr Exchange<protocol::MsgCampaignOpenRequest, protocol::MsgCampaignOpenResponse> kCampaignOpen{{124, 2},
                                                                                                             {124, 3}};
inline constexpr Exchange<protocol::MsgCampaignAwardRequest, protocol::MsgCampaignAwardResponse> kCampaignAward{
    {124, 4}, {124, 5}};
inline constexpr Exchange<protocol::MsgExchangeCodeRequest, protocol::MsgExchangeCodeResponse, Refusal::Result>
    kExchangeCode{{101, 1}, {101, 2}};
// The rows of this section take every sub from 47 to 57 under 48, with requests, answers and
// pushes mixed, so a new frame has to go elsewhere.
inline constexpr Push<protocol::PBSigninPush> kSigninPush{48, 50};
inline constexpr Push<protocol::MsgPrizeEverydayPush> kOnlinePrizePush{48, 49};
inline constexpr Push<protocol::SyncPrizeListPush> kPrizeListPush{48, 55};
inline constexpr Push<protocol::MsgCampaignListPush> kCampaignListPush{124, 1};

// Shops and payment.
inline constexpr Exchange<protocol::MsgShopListRequest, protocol::MsgShopListResponse> kShopList{{57, 1}, {57, 2}};
inline constexpr Exchange<protocol::MsgShopBuyRequest, NoReply> kShopBuy{{57, 3}, {57, 4}};
// Goes to the account centre like the login, while the other requests of this section go to the
// game server. Without the explicit destination the order would reach the wrong service.
inline constexpr Exchange<protocol::MsgPaymentOrderRequest, protocol::MsgPaymentOrderResponse> kPaymentOrder{
    {16, 80}, {16, 81}, kDefaultLoginID};
// The numbers just below, {58, 84} and {58, 85}, belong to kPopulationBuy, and the pushes {58, 88}
// and {58, 89} follow directly after the answer.
inline constexpr Exchange<protocol::MsgChargePrizeRequest, NoReply> kChargePrizeGet{{58, 86}, {58, 87}};
inline constexpr Push<protocol::MsgSimulateChargeResponse> kSimulateChargeReply{58, 4};
inline constexpr Push<protocol::MsgChargeResultNotify> kChargeResultPush{58, 8};
inline constexpr Push<protocol::PBChargePrizePush> kChargePrizePush{58, 88};
inline constexpr Push<protocol::PBChargeListPush> kChargeListPush{58, 89};

/// Calls `visit` with every request above, for what must go over them all.
template <class Visit>
constexpr void forEachRequest(Visit&& visit) {
    // The rows differ in type, so no array could hold them for a loop, and `visit` has to accept
    // any Exchange, as a generic lambda does. It must also cope with a Reply that is NoReply or,
    // for kServerList, std::string; neither has ParseFromString.
    visit(kHeartbeat);
    visit(kVersionCheck);
    visit(kAccountLogin);
    visit(kRegistAccount);
    visit(kBindAccount);
    visit(kServerList);
    visit(kLoginGame);
    visit(kRandomName);
    visit(kCreatePlayer);
    visit(kPlayerLogin);
    visit(kLookPlayer);
    visit(kPowerBuy);
    // The only row whose `unsaid` is set. For the others a visitor finds null there and must check
    // before using it.
    visit(kPopulationBuy);
    visit(kLevelList);
    visit(kEnterInst);
    visit(kExitInst);
    visit(kGridEvent);
    visit(kLevelAcceptPrize);
    visit(kLevelSwipe);
    // The only request refused by a msg that is not empty, so a visitor that applies refusalIn
    // takes any text in this reply for a refusal.
    visit(kMissionFinish);
    visit(kPetSwallow);
    visit(kPetEvolution);
    visit(kPetSummon);
    visit(kSetFormation);
    visit(kPostureSet);
    visit(kTalentLvlUp);
    visit(kTalentPointClean);
    visit(kEquipItem);
    visit(kUnEquipItem);
    visit(kAutoEquip);
    visit(kEquipUpgradeInfo);
    visit(kEquipUpgrade);
    visit(kSyntheticInfo);
    visit(kSynthetic);
    visit(kSellItem);
    visit(kItemView);
    visit(kUseItem);
    visit(kExpandItemBag);
    visit(kHuntFateInit);
    visit(kHuntFate);
    visit(kSellAllFate);
    visit(kGetAllFate);
    visit(kAutoHuntFate);
    visit(kGetFate);
    visit(kDevourAllFate);
    visit(kDevourFate);
    visit(kSellFate);
    visit(kEquipFate);
    visit(kUnEquipFate);
    visit(kLockLevel4);
    visit(kOpenFateShop);
    visit(kBuyFate);
    visit(kExpandFateBag);
    visit(kPvpInit);
    visit(kPvpChallenge);
    visit(kPvpTopTen);
    visit(kPvpRefresh);
    visit(kPvpBuyTime);
    visit(kRankList);
    visit(kDemonorList);
    visit(kDemonorBattle);
    visit(kDemonorShare);
    visit(kDemonorAuleBuy);
    visit(kDemonorKillAward);
    visit(kDemonorRanklist);
    visit(kDemonorFeatsAwardState);
    visit(kDemonorFeatsAwardGet);
    visit(kDemonorAuleBuyInit);
    visit(kDemonorDesc);
    // A visitor that registers something under each reply key also meets kEscortInitPush here,
    // since both use {62, 2}.
    visit(kEscortInit);
    visit(kGoddessesRefresh);
    visit(kEscortStart);
    visit(kEscortRob);
    visit(kEscortExit);
    visit(kDragonSlayInit);
    visit(kDragonSlayCalc);
    visit(kDragonSlay);
    visit(kSendChat);
    visit(kDeleteMail);
    visit(kSignin);
    visit(kFillSignin);
    visit(kSigninPrize);
    visit(kOnlinePrizeGet);
    visit(kPlayerPrizeGet);
    visit(kCampaignOpen);
    visit(kCampaignAward);
    visit(kExchangeCode);
    visit(kShopList);
    visit(kShopBuy);
    visit(kPaymentOrder);
    // Nothing at compile time notices a request that has a row above but no line here; it is just
    // never visited. Pushes and kClientAnnouncement are left out, as they have no Request and
    // Reply types.
    visit(kChargePrizeGet);
}

}  // namespace qan
