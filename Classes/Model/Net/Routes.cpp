// Everything that the client understands from the server: the service that reads each kind of frame and, where the
// result is broadcast instead of going to the request's callback, the notification's name.

#include "Commands.h"
#include "Net/NetEvents.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "Net/Services/AccountServices.h"
#include "Net/Services/LevelServices.h"
#include "Net/Services/MissionServices.h"
#include "Net/Services/NoticeServices.h"
#include "Net/Services/PlayerServices.h"
#include "Net/Services/RaidServices.h"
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

// One kind of incoming frame. The service is held as a plain function pointer, not as an object,
// so that the whole table can be a compile-time constant and services come into being only when
// `registerDefaultService` calls it.
struct RouteRow {
    Command command;
    RefPtr<QNService> (*makeService)();
    const char* broadcast = nullptr;
};

// Each service type gives a function of its own with the same signature, whose address fits
// `RouteRow::makeService`. The service must be constructible without arguments.
template <class Service>
RefPtr<QNService> service() {
    return makeRef<Service>();
}

/// The frame that a command's reply comes in, and the message in it.
template <class In, class Out, Refusal refusal>
constexpr Command frameOf(const Exchange<In, Out, refusal>& command) {
    // Routes are looked up for what arrives, so an exchange is filed under its reply's command,
    // not under the request's.
    return command.reply;
}
// A push has no request, and converts to the command that it arrives under.
template <class Message>
constexpr Command frameOf(const Push<Message>& push) {
    return push;
}
// Declared without a body, like the overload for pushes: they are named only inside `decltype`,
// where overload resolution picks the message type out of the command's type. For an exchange that
// is the reply's message, not the request's.
template <class In, class Out, Refusal refusal>
Out messageIn(const Exchange<In, Out, refusal>&);
template <class Message>
Message messageIn(const Push<Message>&);

// The command is a template parameter by reference, so its full type, with the messages in it, is
// at hand at compile time. That needs an object with static storage, such as a constant at
// namespace scope.
template <const auto& command>
using MessageOf = decltype(messageIn(command));

/// A service of a frame that carries one message must read the message that the command gives it.
template <class Service, class Message>
constexpr bool readsAs() {
    // Only a service that declares a `Message` type can be compared. The `requires` test keeps the
    // others from failing to compile here.
    if constexpr (requires { typename Service::Message; }) return std::is_same_v<typename Service::Message, Message>;
    // Reached by a service without a `Message` type: there is nothing to check, and the row is
    // accepted. Whether such a service reads the right body is up to its author.
    return true;
}

/// The frame that answers a request, or comes unasked, read by a service of its own.
template <const auto& command, class Service>
constexpr RouteRow read(const char* broadcast = nullptr) {
    // Protobuf can often parse the bytes of one message as another without an error, so a wrong
    // pairing might show only as odd values at run time. Here it stops the build instead.
    static_assert(readsAs<Service, MessageOf<command>>(), "the service reads another message than the command's");
    // `service<Service>` is named, not called: the row keeps its address.
    return {frameOf(command), service<Service>, broadcast};
}

/// The frame read by the service that only hands its message on.
template <const auto& command>
constexpr RouteRow generic(const char* broadcast = nullptr) {
    // The service's message type is taken from the command itself, so the two cannot drift apart
    // when a command is given another message.
    return read<command, QNSimpleService<MessageOf<command>>>(broadcast);
}

// A new frame gets `generic` when its message can be passed on as it is, and `read` with a service
// when something must be stored or translated on arrival. Add the event name when the result is to
// be broadcast. Rows may share a service type, as `kPvpInit` and `kPvpRefresh` do, and still get
// an object each. They may also share an event: `kMissionStateChangeEvent` is named for both new
// missions and mission progress, so its listeners must expect the result of either service.
constexpr RouteRow kRoutes[] = {
    // The link itself and the server's notices.
    read<kNotifyPush, QNNotifyService>(),
    read<kDialogPush, QNDialogService>(),
    read<kNotEnoughDiamondPush, QNNotEnoughDiamondService>(),

    // Version, account and entering the game.
    generic<kVersionCheck>(),
    read<kAccountLogin, QNAccountCenterService>(),
    read<kRegistAccount, QNRegistService>(),
    read<kBindAccount, QNBindService>(),
    read<kServerList, QNIPDService>(),
    read<kLoginGame, QNUserLoginService>(),
    read<kRandomName, QNRandomRoleNameService>(),
    read<kCreatePlayer, QNUserCreatePlayerService>(),
    read<kPlayerLogin, QNPlayerService>(),

    // The player and the town.
    read<kSyncChangePush, QNSyncChangeService>(kDataChangePushEvent),
    read<kGameSettingPush, QNGameSettingService>(),
    generic<kFunctionOpenPush>(kOpenFuncPushEvent),
    read<kBadgePush, QNBadgeService>(kBadageChangePush),
    read<kWeatherPush, QNWeatherService>(kWeatherChangeEvent),
    generic<kTalkStoryPush>(),
    generic<kLookPlayer>(),
    generic<kPopulationBuy>(),

    // Levels.
    read<kLevelList, QNLevelListService>(),
    read<kEnterInst, QNProgressService>(),
    generic<kGridEvent>(),
    generic<kLevelAcceptPrize>(),
    generic<kLevelSwipe>(),
    read<kInstPassedPush, QNInstPassService>(),
    read<kLevelOpenPush, QNLevelOpenService>(kLevelOpenPushEvent),
    read<kLevelPrizePush, QNEvaluateUpdateService>(),

    // Missions.
    read<kMissionFinish, QNMissionFinishService>(),
    read<kNewMissionPush, QNNewMissionService>(kMissionStateChangeEvent),
    read<kMissionProgressPush, QNSyncMissionProgressService>(kMissionStateChangeEvent),

    // Pets.
    read<kPetSwallow, QNPetSwallowResponseService>(),
    read<kPetEvolution, QNPetEvolveResponseService>(),
    read<kPetSummon, QNPetSummonService>(),
    read<kPetBornReply, QNPetBornResponseService>(),
    read<kPetBornConfigPush, QNPetBornConfigService>(),
    read<kPetSwallowConfigPush, QNPetSwallowConfigService>(),
    read<kPetEvolutionConfigPush, QNPetEvolveConifgService>(),
    read<kPetSummonConfigPush, QNSummonConfigService>(),

    // Formation, postures and talents.
    read<kSetFormation, QNFormationService>(),
    read<kPostureSet, QNPostureService>(),
    read<kTalentLvlUp, QNTalentLevelService>(),
    generic<kTalentPointClean>(),
    read<kPostureOpenPush, QNPostureOpenService>(),
    read<kFetterPush, QNFetterPushService>(kFetterPushEvent),

    // Items and equipment.
    read<kEquipItem, QNEquipItemService>(),
    read<kUnEquipItem, QNUnEquipItemService>(),
    read<kEquipUpgradeInfo, QNEquipUpgradeInfoService>(),
    read<kEquipUpgrade, QNEquipUpgradeService>(),
    read<kSyntheticInfo, QNEquipSyntheticInfoService>(),
    read<kSynthetic, QNEquipSyntheticService>(),
    generic<kItemView>(),
    generic<kUseItem>(),
    read<kExpandItemBag, QNExpandBagService>(),
    read<kUpdateEquipPush, QNUpdateEquipService>(),

    // Fates.
    generic<kHuntFateInit>(),
    generic<kHuntFate>(),
    generic<kSellAllFate>(),
    generic<kGetAllFate>(),
    generic<kAutoHuntFate>(),
    generic<kGetFate>(),
    generic<kDevourAllFate>(),
    read<kDevourFate, QNDevourFateService>(),
    read<kSellFate, QNSellFateService>(),
    generic<kEquipFate>(),
    generic<kUnEquipFate>(),
    generic<kLockLevel4>(),
    generic<kOpenFateShop>(),
    read<kBuyFate, QNBuyFateService>(),
    read<kExpandFateBag, QNExpandFateBagService>(),
    generic<kOpenFateBagReply>(),

    // Arena and leaderboards.
    read<kPvpInit, QNArenaStateService>(),
    generic<kPvpChallenge>(),
    generic<kPvpTopTen>(),
    read<kPvpRefresh, QNArenaStateService>(),
    read<kPvpBuyTime, QNArenaPurchaseService>(),
    read<kPvpClearCdReply, QNArenaCoolDownService>(kPVPClearCDEvent),
    generic<kPvpGetPrizeReply>(),
    read<kRankList, QNRankListService>(),
    generic<kAbattoirInitReply>(),

    // Boss raids.
    read<kDemonorList, QNRaidListService>(),
    read<kDemonorBattle, QNRaidBattleService>(),
    generic<kDemonorKillAward>(),
    generic<kDemonorRanklist>(),
    generic<kDemonorFeatsAwardState>(),
    generic<kDemonorFeatsAwardGet>(),
    generic<kDemonorAuleBuyInit>(),
    generic<kDemonorDesc>(),

    // Escort.
    read<kEscortInitPush, QNEscortStateService>(kEscortInitUpdatePushEvent),
    generic<kGoddessesRefresh>(),
    generic<kEscortStart>(),
    generic<kEscortRob>(),

    // Dragons.
    generic<kDragonSlayInit>(),
    generic<kDragonSlayCalc>(),
    generic<kDragonSlay>(),
    generic<kDragonBallReply>(),
    generic<kDragonBallSecondReply>(),

    // Chat and mail.
    read<kChatPush, QNChatMessageService>(kMessagePushEvent),

    // Prizes and activities.
    read<kSignin, QNSigninReplyService<MsgSigninResponse>>(),
    read<kFillSignin, QNSigninReplyService<MsgSigninResponse>>(),
    read<kSigninPrize, QNSigninReplyService<MsgSigninPrizeResponse>>(),
    generic<kOnlinePrizeGet>(),
    generic<kPlayerPrizeGet>(),
    generic<kCampaignOpen>(),
    generic<kCampaignAward>(),
    generic<kExchangeCode>(),
    read<kSigninPush, QNSigninPushService>(),
    read<kOnlinePrizePush, QNOnlinePrizePushService>(),
    read<kPrizeListPush, QNSyncPrizeService>(),
    read<kCampaignListPush, QNCampaignPushService>(),

    // Shops and payment.
    read<kShopList, QNShopListService>(),
    generic<kPaymentOrder>(),
    generic<kSimulateChargeReply>(),
    read<kChargeResultPush, QNChargeResultService>(kTradeResultEvent),
    read<kChargePrizePush, QNChargePrizeService>(kChargePrizePushEvent),
    read<kChargeListPush, QNChargeListService>(),
};

// Handed to the dispatch center as a function, not as a finished value, so that each call reads
// the login id and server module of that moment. A `Sender` stored at registration would keep the
// ids from before a later login or change of server.
Sender currentSender() {
    const QNLoginState& login = dataManager().login();
    return {login.getLoginID(), login.getCurrentServerModule()};
}

}  // namespace

// Gives the dispatch center its host functions and then a service for each row of `kRoutes`. A
// command that is in no row gets no service here.
void QNSegmentDispatchCenter::registerDefaultService() {
    // The lambda asks for `screenHooks()` each time it runs, so this call does not touch the
    // screens, and hooks that are set up later are still the ones used.
    setHost({.sender = currentSender, .hideNetworkLoading = [] { screenHooks().hideNetworkLoading(); }});
    for (const RouteRow& row : kRoutes) {
        // The service object is made here, one for each row. Anything that a service keeps in its
        // members therefore belongs to that one command, and is not shared with another row of the
        // same service type.
        registerService(row.command, row.makeService(), row.broadcast);
    }
}

}  // namespace qan
