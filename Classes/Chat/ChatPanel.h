#pragma once

#include <string>

#include "UI/QNLayer.h"

namespace qan {

/// What the chat controller needs of the panel that shows the chat.
class ChatPanel : public QNLayer {
public:
    /// Appends to the input box, when the box's text stays within the chat's own limit.
    virtual void insertChat(const std::string& text) = 0;
    /// Whether the big panel is open.
    virtual bool isShowMain() const = 0;
    /// Whether the player is choosing something to link to.
    virtual bool isShowSend() const = 0;
};

}  // namespace qan
