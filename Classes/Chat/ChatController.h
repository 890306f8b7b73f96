#pragma once

#include <string>

#include "Chat/ChatLine.h"
#include "Chat/ChatPanel.h"
#include "core/Singleton.h"

namespace qan {

/// The one way to the chat: it sends lines, and lets other screens put links into the panel's input. The lines that
/// arrive are the model's (`QNChatLog`). Whatever is meant for the panel is dropped while there is none.
class ChatController : public Singleton<ChatController> {
public:
    static ChatController& getInstance() { return sharedInstance(); }

    /// A new chat for the town, which the controller follows once it is on stage.
    ChatPanel* createChatCCB() const;
    /// Replaces the former panel. The panel is only watched, and is forgotten when it is destroyed.
    void setPanel(ChatPanel* panel) { m_panel = panel; }
    /// Null while there is none.
    ChatPanel* panel() const { return m_panel.get(); }

    // Sending awaits no reply. The channel is a `QNChatChannel`.
    void sendMsg(int channel, const std::string& text) const;
    void sendMsg_Private(const std::string& targetName, const std::string& text) const;

    bool IsShowMain() const { return m_panel && m_panel->isShowMain(); }
    bool IsShowSend() const { return m_panel && m_panel->isShowSend(); }

    /// Appends a link to the input. Items and fates pass their model and instance ids; a pet passes its data id and
    /// quality, and its own id as `extra`.
    void insertObj(int ownerId, ChatLinkKind kind, int modelId, int instanceId, int extra = 0) const;
    void insertChat(const std::string& text) const;

private:
    WeakPtr<ChatPanel> m_panel;
};

}  // namespace qan
