/*
 * Translates channels to wire codes and sends chat lines without awaiting a reply, and writes link
 * tokens for the panel's input. Both send methods end in sendLine and differ in the code and the
 * target name, while links pass through insertChat, which checks that a panel is there.
 */
#include "Chat/ChatController.h"

#include <fmt/format.h>

#include <algorithm>

#include "Chat/QNChat.h"
#include "PBChat.pb.h"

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

// A channel without a row is its own wire code: 11 goes out as 11.
int wireCodeOf(int channel) {
    const auto* row = std::ranges::find(kChannelCodes, channel, &ChannelCode::channel);
    return row == std::end(kChannelCodes) ? channel : row->wireCode;
}

void sendLine(int wireCode, const std::string& targetName, const std::string& text) {
    MsgChatRequest message;
    message.set_dstid(wireCode);
    message.set_dstname(targetName);
    message.set_msg(text);
    sendNoResponse(kSendChat, message);
}

}  // namespace

ChatPanel* ChatController::createChatCCB() const {
    return create<QNChat>();
}

void ChatController::sendMsg(int channel, const std::string& text) const {
    sendLine(wireCodeOf(channel), "", text);
}

void ChatController::sendMsg_Private(const std::string& targetName, const std::string& text) const {
    sendLine(MSG_TYPE_PRIVATE_LINE, targetName, text);
}

void ChatController::insertObj(int ownerId, ChatLinkKind kind, int modelId, int instanceId, int extra) const {
    // Item 107, instance 12 and owner 3 give "<#0,107,12,3>"; an extra of 9 would end it in
    // ",3,9>".
    const std::string lastField = extra >= 1 ? fmt::format(",{}", extra) : "";
    insertChat(fmt::format("<#{},{},{},{}{}>", static_cast<int>(kind), modelId, instanceId, ownerId, lastField));
}

void ChatController::insertChat(const std::string& text) const {
    if (m_panel) m_panel->insertChat(text);
}

}  // namespace qan
