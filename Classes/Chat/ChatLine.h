#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Chat/ChatText.h"
#include "Data/QNChatLog.h"
#include "scene/Layer.h"

namespace qan {

/// What a line's link stands for: kinds as its token numbers them.
enum class ChatLinkKind { Emoticon = -1, Item = 0, Pet = 1, Fate = 2 };

struct ChatLink {
    ChatLinkKind kind = ChatLinkKind::Item;
    int ownerId = 0;
    /// The item's or fate's instance id, or the pet's id.
    int objectId = 0;
};

/// What a tap on a line does.
struct ChatLineActions {
    std::function<void(int playerId, const std::string& name)> onName;
    std::function<void(const ChatLink&)> onLink;
    /// Where a tap counts, in the world: the lists' viewport.
    std::function<bool(Vec2 world)> isSeen;
};

/// A player's name in a line of the chat, which the player can tap; it remembers whose name it is.
class ChatName : public Layer {
public:
    ChatName(std::string name, int playerId) : m_name(std::move(name)), m_playerId(playerId) {}

    const std::string& getChatName() const { return m_name; }
    void setChatName(std::string name) { m_name = std::move(name); }
    int playerId() const { return m_playerId; }

private:
    std::string m_name;
    int m_playerId;
};

/// The widths of the chat's text at one size, measured once.
struct ChatFace {
    int fontSize = 20;
    chat::Metrics metrics;
    float space = 5;
    float height = 24;

    static const ChatFace& big();
    static const ChatFace& small();
};

/// One line of the chat: in the big size its header above its rows, which wrap to the width, with the time and a
/// separator; in the small size the header and the first row on one row. Tokens become faces, and links that show an
/// icon and a name in the quality's colour.
class ChatLineView : public Layer {
public:
    ChatLineView(const QNChatLine& line, float width, bool big, ChatLineActions actions = {});

    bool init() override;

private:
    /// What a row shows once its tokens have made room for their faces and links, which stand over it.
    struct Overlay {
        float x;
        std::function<void(float x, float y)> place;
    };
    struct ComposedRow {
        std::string shown;
        std::vector<Overlay> overlays;
    };
    ComposedRow composeRow(std::string row);
    /// The rows, the first on top, with their lowest at `y`; gives their height.
    float addRows(const std::vector<std::string>& rows, float x, float y);
    Node* addHeader(float y);
    Node* nameLabel(const std::string& name, int playerId, float x, float y);
    void addLink(Node& row, const ChatLink& link, float x, const std::string& icon, const std::string& name,
                 int quality, float iconScale);

    QNChatLine m_line;
    float m_width;
    bool m_big;
    const ChatFace& m_face;
    ChatLineActions m_actions;
};

/// The text of a channel's label, and its colour.
std::string channelName(int channel);

}  // namespace qan
