#pragma once

#include <string>

#include "Chat/ChatContent.h"
#include "UI/QNLayer.h"

namespace qan {

/// What the chat controller needs of the panel that shows the chat.
class ChatPanel : public QNLayer {
public:
    /// `mine` marks a private line that the player has sent.
    virtual void setMsessage(const ChatContent& line, bool mine) = 0;
    /// Appends to the input box.
    virtual void insertChat(const std::string& text) = 0;
    /// Whether the big panel is open.
    virtual bool isShowMain() const = 0;
    /// Whether the player is choosing something to link to.
    virtual bool isShowSend() const = 0;
};

}  // namespace qan
