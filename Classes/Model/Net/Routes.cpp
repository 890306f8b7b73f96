// Everything that the client understands from the server: the service that reads each kind of frame and, where the
// result is broadcast instead of going to the request's callback, the notification's name.

#include "Net/Commands.h"
#include "Net/NetEvents.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "Net/Services/AccountServices.h"
#include "Net/Services/LevelServices.h"
#include "Net/Services/MissionServices.h"
#include "Net/Services/NoticeServices.h"
#include "Net/Services/PlayerServices.h"
#include "Net/Services/TableServices.h"
#include "PBAbattoir.pb.h"
#include "PBActivity.pb.h"
#include "PBCampaign.pb.h"
#include "PBChat.pb.h"
#include "PBCommon.pb.h"
#include "PBDemonor.pb.h"
#include "PBDragonBall.pb.h"
#include "PBDragonSlay.pb.h"
#include "PBEscort.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "PBLevel.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "PBPrize.pb.h"
#include "PBPvp.pb.h"
#include "PBRankList.pb.h"
#include "PBShop.pb.h"
#include "PBTalk.pb.h"
#include "PBTrade.pb.h"
#include "PBVersion.pb.h"
#include "QNScreenHooks.h"

namespace qan {
namespace {

using namespace protocol;

struct RouteRow {
    Command command;
    RefPtr<QNService> (*makeService)();
    const char* broadcast = nullptr;
};

template <class Service>
RefPtr<QNService> service() {
    return makeRef<Service>();
}

template <class Message>
constexpr auto generic = service<QNSimpleService<Message>>;

constexpr RouteRow kRoutes[] = {
    // The link itself and the server's notices.
    {kNotifyPush, service<QNNotifyService>},
    {kDialogPush, service<QNDialogService>},
    {kNotEnoughDiamondPush, service<QNNotEnoughDiamondService>},

    // Version, account and entering the game.
    {kVersionCheckReply, generic<MsgVersionCheckResponse>},
    {kAccountLoginReply, service<QNAccountCenterService>},
    {kRegistAccountReply, service<QNRegistService>},
    {kBindAccountReply, service<QNBindService>},
    {kServerListReply, service<QNIPDService>},
    {kLoginGameReply, service<QNUserLoginService>},
    {kRandomNameReply, service<QNRandomRoleNameService>},
    {kCreatePlayerReply, service<QNUserCreatePlayerService>},
    {kPlayerLoginReply, service<QNPlayerService>},

    // The player and the town.
    {kSyncChangePush, service<QNSyncChangeService>, kDataChangePushEvent},
    {kGameSettingPush, service<QNGameSettingService>},
    {kFunctionOpenPush, generic<FunctionOpenData>, kOpenFuncPushEvent},
    {kBadgePush, generic<PBBadgePush>, kBadageChangePush},
    {kWeatherPush, service<QNWeatherService>, kWeatherChangeEvent},
    {kTalkStoryPush, generic<TalkStory>},
    {kLookPlayerReply, generic<MsgPlayerLoginResponse>},
    {kPopulationBuyReply, generic<MsgPopulationBuyResponse>},

    // Levels.
    {kLevelListReply, service<QNLevelListService>},
    {kEnterInstReply, service<QNProgressService>},
    {kGridEventReply, generic<MsgGridEventResponse>},
    {kLevelAcceptPrizeReply, generic<MsgLevelAcceptPrizeResponse>},
    {kLevelSwipeReply, generic<MsgLevelSwipeResponse>},
    {kInstPassedPush, service<QNInstPassService>},
    {kLevelOpenPush, service<QNLevelOpenService>, kLevelOpenPushEvent},
    {kLevelPrizePush, service<QNEvaluateUpdateService>},

    // Missions.
    {kMissionFinishReply, service<QNMissionFinishService>},
    {kNewMissionPush, service<QNNewMissionService>, kMissionStateChangeEvent},
    {kMissionProgressPush, service<QNSyncMissionProgressService>, kMissionStateChangeEvent},

    // Pets.
    {kPetSwallowReply, service<QNPetSwallowResponseService>},
    {kPetEvolutionReply, service<QNPetEvolveResponseService>},
    {kPetSummonReply, generic<MsgPetSummonResponse>},
    {kPetBornReply, service<QNPetBornResponseService>},
    {kPetBornConfigPush, service<QNPetBornConfigService>},
    {kPetSwallowConfigPush, service<QNPetSwallowConfigService>},
    {kPetEvolutionConfigPush, service<QNPetEvolveConifgService>},
    {kPetSummonConfigPush, service<QNSummonConfigService>},

    // Formation, postures and talents.
    {kSetFormationReply, service<QNFormationService>},
    {kPostureSetReply, service<QNPostureService>},
    {kTalentLvlUpReply, generic<MsgTalentLvlUpResponse>},
    {kTalentPointCleanReply, generic<MsgTalentPointCleanResponse>},
    {kPostureOpenPush, service<QNPostureOpenService>},
    {kFetterPush, service<QNFetterPushService>, kFetterPushEvent},

    // Items and equipment.
    {kEquipItemReply, service<QNEquipItemService>},
    {kUnEquipItemReply, service<QNUnEquipItemService>},
    {kEquipUpgradeInfoReply, service<QNEquipUpgradeInfoService>},
    {kEquipUpgradeReply, service<QNEquipUpgradeService>},
    {kSyntheticInfoReply, service<QNEquipSyntheticInfoService>},
    {kSyntheticReply, service<QNEquipSyntheticService>},
    {kItemViewReply, generic<MsgItemViewResponse>},
    {kUseItemReply, generic<MsgUseItemResponse>},
    {kExpandItemBagReply, service<QNExpandBagService>},
    {kUpdateEquipPush, service<QNUpdateEquipService>},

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
    {kChatPush, service<QNChatMessageService>, kMessagePushEvent},

    // Prizes and activities.
    {kSigninReply, generic<MsgSigninResponse>},
    {kFillSigninReply, generic<MsgSigninResponse>},
    {kSigninPrizeReply, generic<MsgSigninPrizeResponse>},
    {kOnlinePrizeGetReply, generic<MsgPrizeEverydayGetResponse>},
    {kPlayerPrizeGetReply, generic<MsgPlayerPrizeGetResponse>},
    {kCampaignOpenReply, generic<MsgCampaignOpenResponse>},
    {kCampaignAwardReply, generic<MsgCampaignAwardResponse>},
    {kExchangeCodeReply, generic<MsgExchangeCodeResponse>},
    {kSigninPush, service<QNSigninPushService>},
    {kOnlinePrizePush, service<QNOnlinePrizePushService>},
    {kPrizeListPush, service<QNSyncPrizeService>},
    {kCampaignListPush, service<QNCampaignPushService>},

    // Shops and payment.
    {kShopListReply, generic<MsgShopListResponse>},
    {kPaymentOrderReply, generic<MsgPaymentOrderResponse>},
    {kSimulateChargeReply, generic<MsgSimulateChargeResponse>},
    {kChargeResultPush, service<QNChargeResultService>, kTradeResultEvent},
    {kChargePrizePush, service<QNChargePrizeService>, kChargePrizePushEvent},
    {kChargeListPush, service<QNChargeListService>},
};

Sender currentSender() {
    const QNLoginState& login = dataManager().login();
    return {login.getLoginID(), login.getCurrentServerModule()};
}

}  // namespace

void QNSegmentDispatchCenter::registerDefaultService() {
    setHost({.sender = currentSender, .hideNetworkLoading = [] { screenHooks().hideNetworkLoading(); }});
    for (const RouteRow& row : kRoutes) {
        registerService(row.command, row.makeService(), row.broadcast);
    }
}

}  // namespace qan
