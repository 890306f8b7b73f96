#pragma once

#include <optional>
#include <string>

#include "Data/QNResults.h"
#include "Net/Request.h"
#include "PBForward.h"
#include "PBTrade.pb.h"

/// The requests that more than one screen sends. Those with a callback work as `sendRequest` does, and leave the
/// loading overlay to their caller; the others show it, and the answer, themselves.
namespace qan::requests {

/// Whatever is left out is not sent. Without a user name the device's id names the account.
struct Credentials {
    std::optional<std::string> username;
    std::optional<std::string> password;
    std::optional<std::string> authKey;
};

/// Announces the client to the gateway.
bool clientLogin();
bool requestLogin(const Credentials& credentials, ReplyCallback<QNAccResult> callback, RequestOptions options = {});
/// Announces the client, then logs into the stored account or else the device's.
bool autoLogin(ReplyCallback<QNAccResult> callback, RequestOptions options = {});
/// Logs into the chosen server with the account's login key.
bool loginGame(ReplyCallback<protocol::MsgLoginGameResponse> callback, RequestOptions options = {});
/// On success the player data holds the snapshot by the time of the callback.
bool loginPlayer(const std::string& name, ReplyCallback<QNAck> callback, RequestOptions options = {});

/// The payment order for the game's channel and the chosen server, for a screen that asks for it itself.
protocol::MsgPaymentOrderRequest paymentOrderRequest();
bool TPRequestOrder(ReplyCallback<protocol::MsgPaymentOrderResponse> callback, RequestOptions options = {});

// An owner is a pet id or `kOwnerHero`. The change itself comes as a push.

/// The request that names a piece of gear and the unit that is to wear it, or wears it.
template <class Message>
Message wornItem(int ownerId, int itemId) {
    Message message;
    message.set_targetid(ownerId);
    message.set_identifyid(itemId);
    return message;
}
/// The server chooses the slot.
protocol::MsgEquipFateRequest fateToPutOn(int ownerId, int fateId);
protocol::MsgUnEquipFateRequest fateToTakeOff(int ownerId, int pos);

bool requestEquipItem(int ownerId, int itemId, ReplyCallback<QNAck> callback, RequestOptions options = {});
bool requestUnEquipItem(int ownerId, int itemId, ReplyCallback<QNAck> callback, RequestOptions options = {});
bool requestFateItem(int ownerId, int fateId, ReplyCallback<protocol::MsgEquipFateResponse> callback,
                     RequestOptions options = {});
bool requestUnFateItem(int ownerId, int pos, ReplyCallback<protocol::MsgUnEquipFateResponse> callback,
                       RequestOptions options = {});

/// Opens another player's team.
void requestPlayerFormation(int playerId);
/// Takes the online prize.
void requestOLPrize();
/// Fetches the notice from the web service and pops it up.
void noticeRequest();

}  // namespace qan::requests
