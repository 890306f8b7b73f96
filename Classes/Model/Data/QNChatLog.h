#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace qan {

/// The channels as the chat numbers them. A wire code that none of them has is used as a channel just as it is.
enum QNChatChannel : int {
    kChatGuild = 3,
    kChatPrivate = 4,
    kChatWorld = 8,
    kChatSystem = 9,
    kChatMission = 11,
};

/// One line of the chat, as it arrived.
struct QNChatLine {
    int channel = kChatWorld;
    /// The sender; for the player's own private line, the player.
    std::string name;
    /// The receiver of a private line.
    std::string receiver;
    /// With its link tokens.
    std::string text;
    /// The player whose name can be tapped; 0 for none known.
    int playerId = 0;
    /// A private line that the player has sent.
    bool mine = false;
    /// Counts the lines shown, from 1.
    uint64_t serial = 0;
    /// When it was shown, in seconds since 1970 by the game's clock: the time that its line tells.
    int64_t shownAt = 0;

    bool operator==(const QNChatLine&) const = default;
};

/// The chat's lines. Private and system lines are shown at once; the others wait in a queue that the chat drains one
/// by one, so that a busy world channel stays readable. Each list and the queue keep only their latest lines, and every
/// change raises the `Chat` slice.
class QNChatLog {
public:
    static constexpr std::size_t kListLines = 20;
    static constexpr std::size_t kWaitingLines = 30;

    void receive(QNChatLine line);
    /// Shows the line that has waited longest; false when none waits.
    bool showNext();
    std::size_t waiting() const { return m_queue.size(); }

    /// The world list shows every line; the others the lines of their channel. Oldest first.
    const std::deque<QNChatLine>& list(int channel) const;
    /// Null before the first line.
    const QNChatLine* latest() const { return m_world.empty() ? nullptr : &m_world.back(); }
    void clear();

private:
    void show(QNChatLine line);

    std::deque<QNChatLine> m_queue;
    std::deque<QNChatLine> m_world, m_guild, m_private, m_system;
    uint64_t m_shown = 0;
};

}  // namespace qan
