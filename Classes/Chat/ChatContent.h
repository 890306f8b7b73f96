#pragma once

#include <string>

namespace qan {

/// The channels as the panel numbers them. A wire code that none of them has is used as a channel just as it is.
enum ChatChannel : int {
    kChatGuild = 3,
    kChatPrivate = 4,
    kChatWorld = 8,
    kChatSystem = 9,
    kChatMission = 11,
};

/// The first number of a link token such as "<#0,107,12,3>", which stands for an object or a face in a line's text.
enum class ChatLinkKind { Emoticon = -1, Item, Pet, Fate };

/// One line that has arrived.
struct ChatContent {
    int channel = kChatWorld;
    /// The sender; for the player's own private line, the receiver.
    std::string name;
    /// With its link tokens.
    std::string text;
    /// The sender's; 0 outside the world channel.
    int playerId = 0;

    bool operator==(const ChatContent&) const = default;
};

}  // namespace qan
