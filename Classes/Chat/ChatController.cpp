#include "Chat/ChatController.h"

#include <fmt/format.h>

#include <algorithm>

#include "Data/QNDataManager.h"
#include "PBChat.pb.h"
#include "PBPlayer.pb.h"

namespace qan {
namespace {

using namespace protocol;

struct ChannelCode {
    int channel;
    int wireCode;
};

constexpr ChannelCode kChannelCodes[] = {
    {kChatWorld, MSG_TYPE_WORLD},
    {kChatGuild, MSG_TYPE_GUILD},
    {kChatPrivate, MSG_TYPE_PRIVATE_CHANNEL},
    {kChatSystem, MSG_TYPE_SYSTEM},
};

int wireCodeOf(int channel) {
    const auto* row = std::ranges::find(kChannelCodes, channel, &ChannelCode::channel);
    return row == std::end(kChannelCodes) ? channel : row->wireCode;
}

int channelOf(int wireCode) {
    const auto* row = std::ranges::find(kChannelCodes, wireCode, &ChannelCode::wireCode);
    return row == std::end(kChannelCodes) ? wireCode : row->channel;
}

void sendLine(int wireCode, const std::string& targetName, const std::string& text) {
    MsgChatRequest message;
    message.set_dstid(wireCode);
    message.set_dstname(targetName);
    message.set_msg(text);
    sendNoResponse(kSendChat, message);
}

}  // namespace

void ChatController::sendMsg(int channel, const std::string& text) const {
    sendLine(wireCodeOf(channel), "", text);
}

void ChatController::sendMsg_Private(const std::string& targetName, const std::string& text) const {
    sendLine(MSG_TYPE_PRIVATE_LINE, targetName, text);
}

void ChatController::receiveMsg(int wireCode, const std::string& sender, const std::string& text, int playerId,
                                bool mine) const {
    if (m_panel) m_panel->setMsessage({channelOf(wireCode), sender, text, playerId}, mine);
}

void ChatController::receivePrivateMsg(int wireCode, const std::string& sender, const std::string& receiver,
                                       const std::string& text) const {
    const bool mine = sender == playerData().snapshot().name();
    receiveMsg(wireCode, mine ? receiver : sender, text, 0, mine);
}

void ChatController::insertObj(int ownerId, ChatLinkKind kind, int modelId, int instanceId, int extra) const {
    const std::string lastField = extra >= 1 ? fmt::format(",{}", extra) : "";
    insertChat(fmt::format("<#{},{},{},{}{}>", static_cast<int>(kind), modelId, instanceId, ownerId, lastField));
}

void ChatController::insertChat(const std::string& text) const {
    if (m_panel) m_panel->insertChat(text);
}

}  // namespace qan
