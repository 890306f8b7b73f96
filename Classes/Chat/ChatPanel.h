#pragma once

#include <string>

#include "UI/QNLayer.h"

namespace qan {

/// What the chat controller, and the bar through it, need of the panel that shows the chat.
class ChatPanel : public QNLayer {
public:
    /// Opens the big panel over the town, and collapses it to the bar.
    virtual void show() = 0;
    virtual void hide() = 0;
    /// Sends what the input holds, by the send channel.
    virtual void sendChat() = 0;
    /// Opens or closes the panel of faces and links to insert.
    virtual void showFace() = 0;
    /// Opens or closes the picker of the send channel.
    virtual void showChannel() = 0;
    /// Shows the list of the channel, and sends to it where one can.
    virtual void changeChannel(int channel) = 0;
    /// Appends to the input box, when the box's text stays within the chat's own limit.
    virtual void insertChat(const std::string& text) = 0;
    /// Whether the big panel is open.
    virtual bool isShowMain() const = 0;
    /// Whether the player is choosing something to link to.
    virtual bool isShowSend() const = 0;
};

}  // namespace qan
