// Everything that the client understands from the server: the service that reads each kind of frame and, where the
// result is broadcast instead of going to the request's callback, the notification's name.

#include "Net/Commands.h"
#include "Net/NetEvents.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "Net/QNService.h"
#include "PBAbattoir.pb.h"
#include "PBAccountCenter.pb.h"
#include "PBActivity.pb.h"
#include "PBCampaign.pb.h"
#include "PBChange.pb.h"
#include "PBChat.pb.h"
#include "PBCommon.pb.h"
#include "PBDemonor.pb.h"
#include "PBDragonBall.pb.h"
#include "PBDragonSlay.pb.h"
#include "PBEquip.pb.h"
#include "PBEscort.pb.h"
#include "PBFate.pb.h"
#include "PBFormation.pb.h"
#include "PBGameSetting.pb.h"
#include "PBItem.pb.h"
#include "PBLevel.pb.h"
#include "PBMission.pb.h"
#include "PBNotify.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "PBPosture.pb.h"
#include "PBPrize.pb.h"
#include "PBPvp.pb.h"
#include "PBRankList.pb.h"
#include "PBShop.pb.h"
#include "PBTalk.pb.h"
#include "PBTrade.pb.h"
#include "PBVersion.pb.h"
#include "PBWeather.pb.h"

namespace qan {
namespace {

using namespace protocol;

// One line of the routing table. It holds the way to make a service and not the service itself, so
// the table can be constant data and no service exists until registerDefaultService runs. A row is
// written with two values when nothing is broadcast, and with a third, the notification's name,
// when something is.
struct RouteRow {
    Command command;
    // Null for a command that is registered without a service, such as kServerListReply or
    // kPetBornReply. Whoever walks the table must test it before calling. The signature is the
    // same for all rows, which is what lets makers of different service classes share one column.
    RefPtr<QNService> (*makeService)();
    // Stays null when a row leaves it out. The row keeps only the pointer, so the name must be a
    // constant that lives as long as the program. A name does not identify one message type:
    // kNewMissionPush and kMissionProgressPush both broadcast kMissionStateChangeEvent, the first
    // reading a NewMissionPush and the second a SyncMissionProgress.
    const char* broadcast = nullptr;
};

// Gives each service class a maker function with the signature that RouteRow asks for. The new
// service is returned as a reference to its base, so the class must derive from QNService.
template <class Service>
RefPtr<QNService> service() {
    // Passes no arguments, so the class must be constructible without any. A service that needs
    // some takes a maker function of its own in its row.
    return makeRef<Service>();
}

// Shorthand for the maker of a service that reads one protobuf message: generic<MsgNotify> is the
// function service<QNSimpleService<MsgNotify>>. Every row that has a service uses it. The compiler
// checks that the message type exists, not that it belongs to the command beside it, so a wrong
// pairing still builds. Two commands may share a type, as kPvpInitReply and kPvpRefreshReply do;
// each row's call still makes a service of its own.
template <class Message>
constexpr auto generic = service<QNSimpleService<Message>>;

// Rows are registered from top to bottom, and the groups only help the reader. A new kind of frame
// needs its command, its message type with the header that declares it, and a notification name if
// observers are to hear of it. The ending of a command's name does not tell whether it is
// broadcast: kEscortInitReply and kPvpClearCdReply have a notification, while kDialogPush and
// kGameSettingPush have none. Each command is named in one row, so its service and its
// notification are changed in a single place.
constexpr RouteRow kRoutes[] = {
    // The link itself and the server's notices.
    {kNotifyPush, generic<MsgNotify>},
    {kDialogPush, generic<MsgDialogPush>},
    {kNotEnoughDiamondPush, nullptr},

    // Version, account and entering the game.
    {kVersionCheckReply, generic<MsgVersionCheckResponse>},
    {kAccountLoginReply, generic<MsgLoginResponse>},
    {kRegistAccountReply, generic<MsgRegistResponse>},
    {kBindAccountReply, generic<MsgBindAccountResponse>},
    {kServerListReply, nullptr},
    {kLoginGameReply, generic<MsgLoginGameResponse>},
    {kRandomNameReply, generic<MsgRandomNameRespose>},
    {kCreatePlayerReply, generic<MsgCreatePlayerResponse>},
    {kPlayerLoginReply, generic<MsgPlayerLoginResponse>},

    // The player and the town.
    {kSyncChangePush, generic<PBSyncChange>, kDataChangePushEvent},
    {kGameSettingPush, generic<GameSettingData>},
    {kFunctionOpenPush, generic<FunctionOpenData>, kOpenFuncPushEvent},
    {kBadgePush, generic<PBBadgePush>, kBadageChangePush},
    {kWeatherPush, generic<WeatherData>, kWeatherChangeEvent},
    {kTalkStoryPush, generic<TalkStory>},
    {kLookPlayerReply, generic<MsgPlayerLoginResponse>},
    {kPopulationBuyReply, generic<MsgPopulationBuyResponse>},

    // Levels.
    {kLevelListReply, generic<MsgLevelListResponse>},
    {kEnterInstReply, generic<MsgEnterInstResponse>},
    {kGridEventReply, generic<MsgGridEventResponse>},
    {kLevelAcceptPrizeReply, generic<MsgLevelAcceptPrizeResponse>},
    {kLevelSwipeReply, generic<MsgLevelSwipeResponse>},
    {kInstPassedPush, generic<InstPassed>},
    {kLevelOpenPush, generic<LevelOpen>, kLevelOpenPushEvent},
    {kLevelPrizePush, generic<LevelPrizeData>},

    // Missions.
    {kMissionFinishReply, generic<MissionFinishResponse>},
    {kNewMissionPush, generic<NewMissionPush>, kMissionStateChangeEvent},
    {kMissionProgressPush, generic<SyncMissionProgress>, kMissionStateChangeEvent},

    // Pets.
    {kPetSwallowReply, generic<PBPetSwallowResponse>},
    {kPetEvolutionReply, generic<PBPetEvolutionResponse>},
    {kPetSummonReply, generic<MsgPetSummonResponse>},
    {kPetBornReply, nullptr},
    {kPetBornConfigPush, nullptr},
    {kPetSwallowConfigPush, generic<PBPetSwallowConfig>},
    {kPetEvolutionConfigPush, generic<PBPetEvolutionConfig>},
    {kPetSummonConfigPush, generic<PBPetSummonConfig>},

    // Formation, postures and talents.
    {kSetFormationReply, generic<MsgFormationResponse>},
    {kPostureSetReply, generic<MsgPostureSetResponse>},
    {kTalentLvlUpReply, generic<MsgTalentLvlUpResponse>},
    {kTalentPointCleanReply, generic<MsgTalentPointCleanResponse>},
    {kPostureOpenPush, generic<MsgPostureOpenPush>},
    {kFetterPush, generic<PBFormationFetterPush>, kFetterPushEvent},

    // Items and equipment.
    {kEquipItemReply, nullptr},
    {kUnEquipItemReply, nullptr},
    {kEquipUpgradeInfoReply, generic<PBEquipUpgradeInfoResponse>},
    {kEquipUpgradeReply, generic<PBEquipUpgradeResponse>},
    {kSyntheticInfoReply, generic<PBSyntheticInfoResponse>},
    {kSyntheticReply, generic<PBSyntheticResponse>},
    {kItemViewReply, generic<MsgItemViewResponse>},
    {kUseItemReply, generic<MsgUseItemResponse>},
    {kExpandItemBagReply, generic<MsgExpandItemBagResponse>},
    {kUpdateEquipPush, generic<UpdateEquipOnBodyPush>},

    // Fates.
    {kHuntFateInitReply, generic<MsgHuntFateInitResponse>},
    {kHuntFateReply, generic<MsgHuntFateResponse>},
    {kSellAllFateReply, generic<MsgSellAllFateResponse>},
    {kGetAllFateReply, generic<MsgGetAllFateResponse>},
    {kAutoHuntFateReply, generic<MsgAutoHuntFateResponse>},
    {kGetFateReply, generic<MsgGetFateResponse>},
    {kDevourAllFateReply, generic<MsgDevourAllFateResponse>},
    {kDevourFateReply, generic<MsgDevourFateResponse>},
    {kSellFateReply, generic<MsgSellFateResponse>},
    {kEquipFateReply, generic<MsgEquipFateResponse>},
    {kUnEquipFateReply, generic<MsgUnEquipFateResponse>},
    {kLockLevel4Reply, generic<MsgLockLevel4Response>},
    {kOpenFateShopReply, generic<MsgOpenFateShopResponse>},
    {kBuyFateReply, generic<MsgBuyFateResponse>},
    {kExpandFateBagReply, generic<MsgExpandFateBagResponse>},
    {kOpenFateBagReply, generic<MsgOpenFateBagResponse>},

    // Arena and leaderboards.
    {kPvpInitReply, generic<MsgPvpInitResponse>},
    {kPvpChallengeReply, generic<MsgPvpResponse>},
    {kPvpTopTenReply, generic<MsgPvpTopTenResponse>},
    {kPvpRefreshReply, generic<MsgPvpInitResponse>},
    {kPvpBuyTimeReply, generic<MsgPvpBuyTimeResponse>},
    {kPvpClearCdReply, generic<MsgPvpClearCdResponse>, kPVPClearCDEvent},
    {kPvpGetPrizeReply, generic<MsgPvpGetPrizeResponse>},
    {kRankListReply, generic<MsgRankListResponse>},
    {kAbattoirInitReply, generic<MsgAbattoirInitResponse>},

    // Boss raids.
    {kDemonorListReply, generic<MsgDemonorListResponse>},
    {kDemonorBattleReply, generic<MsgDemonorBattleResponse>},
    {kDemonorKillAwardReply, generic<MsgDemonorKillAwardResponse>},
    {kDemonorRanklistReply, generic<MsgDemonorRanklistResponse>},
    {kDemonorFeatsAwardStateReply, generic<MsgDemonorFeatsAwardStateResponse>},
    {kDemonorFeatsAwardGetReply, generic<MsgDemonorFeatsAwardGetResponse>},
    {kDemonorAuleBuyInitReply, generic<MsgDemonorAuleBuyInitResponse>},
    {kDemonorDescReply, generic<MsgDemonorDescResponse>},

    // Escort.
    {kEscortInitReply, generic<MsgEscortInitResponse>, kEscortInitUpdatePushEvent},
    {kGoddessesRefreshReply, generic<MsgGoddessesRefreshResponse>},
    {kEscortStartReply, generic<MsgEscortStartResponse>},
    {kEscortRobReply, generic<MsgEscortRobResponse>},

    // Dragons.
    {kDragonSlayInitReply, generic<MsgDragonSlayInitResponse>},
    {kDragonSlayCalcReply, generic<MsgDragonSlayCalcResponse>},
    {kDragonSlayReply, generic<MsgDragonSlayResponse>},
    {kDragonBallReply, generic<MsgDragonBallResponse>},
    {kDragonBallSecondReply, generic<MsgDragonBallResponse>},

    // Chat and mail.
    {kChatPush, generic<MsgChatPush>, kMessagePushEvent},

    // Prizes and activities.
    {kSigninReply, generic<MsgSigninResponse>},
    {kFillSigninReply, generic<MsgSigninResponse>},
    {kSigninPrizeReply, generic<MsgSigninPrizeResponse>},
    {kOnlinePrizeGetReply, generic<MsgPrizeEverydayGetResponse>},
    {kPlayerPrizeGetReply, generic<MsgPlayerPrizeGetResponse>},
    {kCampaignOpenReply, generic<MsgCampaignOpenResponse>},
    {kCampaignAwardReply, generic<MsgCampaignAwardResponse>},
    {kExchangeCodeReply, generic<MsgExchangeCodeResponse>},
    {kSigninPush, generic<PBSigninPush>},
    {kOnlinePrizePush, generic<MsgPrizeEverydayPush>},
    {kPrizeListPush, generic<SyncPrizeListPush>},
    {kCampaignListPush, generic<MsgCampaignListPush>},

    // Shops and payment.
    {kShopListReply, generic<MsgShopListResponse>},
    {kPaymentOrderReply, generic<MsgPaymentOrderResponse>},
    {kSimulateChargeReply, generic<MsgSimulateChargeResponse>},
    {kChargeResultPush, generic<MsgChargeResultNotify>, kTradeResultEvent},
    {kChargePrizePush, generic<PBChargePrizePush>, kChargePrizePushEvent},
    {kChargeListPush, generic<PBChargeListPush>},
};

}  // namespace

// Fills the dispatch center from the table. For kChatPush it makes a service that reads
// MsgChatPush and registers it with kMessagePushEvent; for kSigninReply it registers a service
// without a notification; for kEquipItemReply it passes neither. A command that has no row gets
// nothing registered here. The services are made during the call, so calling it again would make a
// new set and register each command once more.
void QNSegmentDispatchCenter::registerDefaultService() {
    for (const RouteRow& row : kRoutes) {
        // The test keeps a row without a maker from being called through a null pointer; its
        // command is still registered, with an empty service. The maker runs inside the call, so
        // the service is handed straight to registerService and this loop keeps no reference to
        // it.
        registerService(row.command, row.makeService ? row.makeService() : nullptr, row.broadcast);
    }
}

}  // namespace qan
