/*
 * Builds the request messages that several screens share and hands them to `sendRequest`, or to
 * the web client for the notice. An account login has to come before `loginGame`, since that sends
 * the login key it finds in the data manager. Looking at a player and taking the online prize
 * share one helper for the overlay, while the notice handles its own.
 */
#include "Data/QNRequests.h"

#include "Bridges/Device.h"
#include "Data/QNDataManager.h"
#include "Localize/DialogTitles.h"
#include "Localize/Text.h"
#include "Net/NetSettings.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "PBAccountCenter.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "PBPlayer.pb.h"
#include "PBPrize.pb.h"
#include "PBTrade.pb.h"
#include "QNScreenHooks.h"
#include "Settings/QNSettingManager.h"
#include "core/Log.h"
#include "io/HttpClient.h"

namespace qan::requests {

using namespace protocol;

namespace {

constexpr std::chrono::seconds kNoticeConnectTimeout{10};

/// Sends behind the loading overlay, which goes on every way out. `show` gets only a reply that came through.
template <class In, class Reply, Refusal refusal>
void sendBehindOverlay(const Exchange<In, Reply, refusal>& command, const In& message, void (*show)(const Reply&)) {
    // Shared by both endings, a reply and a drop, so that neither leaves the overlay up.
    const auto hideOverlay = [] { screenHooks().hideNetworkLoading(); };
    const auto onReply = [hideOverlay, show](const Reply* reply) {
        // Runs for a null reply too, so that a request that failed uncovers the screen as well.
        hideOverlay();
        if (reply) show(*reply);
    };
    // The overlay goes up only once the request was accepted, because hiding it is left to the two
    // callbacks.
    if (sendRequest(command, message, onReply, {.onDropped = hideOverlay})) {
        screenHooks().showNetworkLoading(true);
    }
}

void playerFormationResponse(const MsgPlayerLoginResponse& player) {
    QNPlayerTeam shown{player};
    for (const PetData& pet : player.petdata()) {
        // The reply may list pets that do not fight. If it holds A, B and C and only A and C are
        // marked, A and C join the team, in that order.
        if (pet.onbattle()) shown.team.push_back(pet);
    }
    screenHooks().showPlayerTeam(shown);
}

void requestOLPrizeCallback(const MsgPrizeEverydayGetResponse& reply) {
    if (!reply.msg().empty()) screenHooks().showDialog(reply.msg(), kNotifyInfo);
}

/// A notice that fails, whether the server is away, silent or trickling, is not waited for again, and the player is
/// told.
void noticeResponse(const HttpResponse& response) {
    // Comes before the outcome is looked at, so success and failure both clear what
    // `noticeRequest` put up.
    screenHooks().hideNetworkLoading();
    if (response.succeeded) return screenHooks().showNoticeBoard(response.body);
    log::warn("the notice did not come: {}", response.error);
    screenHooks().showPopInfo(text("Notice.Failed"));
}

// Works for any message with these three setters; `requestLogin` and `loginGame` start from it and
// add their own fields.
template <class Message>
Message describeClient() {
    Message message;
    message.set_channel(Device::getGameChannelID());
    message.set_version(Device::getVerion());
    message.set_model(Device::getDeviceModel());
    return message;
}

}  // namespace

bool clientLogin() {
    QNSegmentDispatchCenter& center = QNSegmentDispatchCenter::sharedInstance();
    QNSegment segment = center.makeSegment(kClientAnnouncement);
    // The module id goes out as two shorts, the high part first: an id of 0x0102 would be sent as
    // 1 and then 2.
    segment.output().writeShort(kModuleId >> 8);
    segment.output().writeShort(kModuleId & 0xFF);
    // The result speaks only for the sending, as no reply is awaited.
    return center.sendNoResponseSegment(std::move(segment));
}

bool requestLogin(const Credentials& credentials, ReplyCallback<QNAccResult> callback, RequestOptions options) {
    auto message = describeClient<MsgLoginRequest>();
    // Exactly one of the two names the account: the user name if there is one, else the device id.
    // The password and the key depend neither on that choice nor on each other.
    if (credentials.username) {
        message.set_username(*credentials.username);
    } else {
        message.set_mid(Device::getUDID());
    }
    if (credentials.password) message.set_password(*credentials.password);
    if (credentials.authKey) message.set_authkey(*credentials.authKey);
    return sendRequest<QNAccResult>(kAccountLogin, message, std::move(callback), std::move(options));
}

bool autoLogin(ReplyCallback<QNAccResult> callback, RequestOptions options) {
    // The announcement's result is ignored: the login is tried whether or not it went out.
    clientLogin();
    const QNSettingManager& settings = QNSettingManager::sharedInstance();
    Credentials credentials;
    // An empty stored name counts as no account. `credentials` then stays without any value, so
    // `requestLogin` falls back to the device id and sends no password either.
    if (const std::string username = settings.getUsername(); !username.empty()) {
        credentials = {.username = username, .password = settings.getPassword()};
    }
    return requestLogin(credentials, std::move(callback), std::move(options));
}

bool loginGame(ReplyCallback<MsgLoginGameResponse> callback, RequestOptions options) {
    auto message = describeClient<MsgLoginGameRequest>();
    message.set_loginkey(dataManager().login().getLoginKey());
    return sendRequest(kLoginGame, message, std::move(callback), std::move(options));
}

bool loginPlayer(const std::string& name, ReplyCallback<QNAck> callback, RequestOptions options) {
    MsgPlayerLoginRequest message;
    message.set_name(name);
    message.set_platform(PLATFORM_ANDROID);
    return sendRequest<QNAck>(kPlayerLogin, message, std::move(callback), std::move(options));
}

MsgPaymentOrderRequest paymentOrderRequest() {
    MsgPaymentOrderRequest message;
    message.set_channel(Device::getGameChannelID());
    // Without a chosen server the server id stays unset and the order is still built. The id sent
    // is the server's `moduleId`, not its `value`.
    if (const QNServerInfo* server = dataManager().login().getCurrServerInfo()) message.set_serverid(server->moduleId);
    return message;
}

bool TPRequestOrder(ReplyCallback<MsgPaymentOrderResponse> callback, RequestOptions options) {
    return sendRequest(kPaymentOrder, paymentOrderRequest(), std::move(callback), std::move(options));
}

// `wornItem` fills the same two fields for putting on and taking off, so only the message type and
// the command tell the two requests apart.
bool requestEquipItem(int ownerId, int itemId, ReplyCallback<QNAck> callback, RequestOptions options) {
    const auto message = wornItem<MsgEquipRequestOrResponse>(ownerId, itemId);
    return sendRequest<QNAck>(kEquipItem, message, std::move(callback), std::move(options));
}

bool requestUnEquipItem(int ownerId, int itemId, ReplyCallback<QNAck> callback, RequestOptions options) {
    const auto message = wornItem<MsgUnEquipRequestOrResponse>(ownerId, itemId);
    return sendRequest<QNAck>(kUnEquipItem, message, std::move(callback), std::move(options));
}

MsgEquipFateRequest fateToPutOn(int ownerId, int fateId) {
    MsgEquipFateRequest message;
    message.set_ownerid(ownerId);
    message.set_fateid(fateId);
    return message;
}

// Taking off names a slot, whereas putting on names a fate: the caller must know the position that
// the fate holds, not its id.
MsgUnEquipFateRequest fateToTakeOff(int ownerId, int pos) {
    MsgUnEquipFateRequest message;
    message.set_ownerid(ownerId);
    message.set_pos(pos);
    return message;
}

// Unlike the gear requests, which report a bare `QNAck`, the fate requests hand their callback the
// whole reply message.
bool requestFateItem(int ownerId, int fateId, ReplyCallback<MsgEquipFateResponse> callback, RequestOptions options) {
    return sendRequest(kEquipFate, fateToPutOn(ownerId, fateId), std::move(callback), std::move(options));
}

bool requestUnFateItem(int ownerId, int pos, ReplyCallback<MsgUnEquipFateResponse> callback, RequestOptions options) {
    return sendRequest(kUnEquipFate, fateToTakeOff(ownerId, pos), std::move(callback), std::move(options));
}

void requestPlayerFormation(int playerId) {
    MsgLookPlayerRequest message;
    message.set_pid(playerId);
    // The command and the function both settle `Reply`, so a function that takes another message
    // does not compile.
    sendBehindOverlay(kLookPlayer, message, playerFormationResponse);
}

void requestOLPrize() {
    sendBehindOverlay(kOnlinePrizeGet, MsgPrizeEverydayGetRequest(), requestOLPrizeCallback);
}

void noticeRequest() {
    // Put up before the post, so that `noticeResponse` has it to hide however soon it runs.
    screenHooks().showNetworkLoading(false);
    const NetSettings& net = NetSettings::sharedInstance();
    HttpClient::sharedInstance().post(net.webServiceUrl + "/game/notice", "channel=" + Device::getGameChannelID(),
                                      noticeResponse, net.webOptions(kNoticeConnectTimeout));
}

}  // namespace qan::requests
