#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qan::server {

class SaveFile;

/// What the world's clock sets off. The numbers are saved.
enum class TimerKind {
    BossEscapes = 1,       ///< The subject is the boss's id.
    EscortEnds = 2,        ///< The subject is the escorting role's id.
    EnergyRefills = 3,     ///< The subject is the role's id.
    DayTurns = 4,          ///< The world's own; it sets the next one.
    ServerPlayerActs = 5,  ///< The subject is the server player's role id.
};

/// Whether the timer's subject is a role, which the call that fires it is for.
constexpr bool isOfRole(TimerKind kind) {
    return kind == TimerKind::EscortEnds || kind == TimerKind::EnergyRefills || kind == TimerKind::ServerPlayerActs;
}

/// A timer in the save. It fires once, in the transaction that removes it.
struct Timer {
    std::int64_t id = 0;
    std::int64_t due = 0;  ///< Seconds since the epoch.
    TimerKind kind = TimerKind::DayTurns;
    std::int64_t subject = 0;
    std::int32_t world = 0;
};

/// A channel of chat: the world's own, or one that a rule keeps, such as a guild's.
struct Channel {
    std::int32_t world = 0;
    std::int64_t id = 0;

    static constexpr std::int64_t kWorldChannel = -1;
    static Channel ofWorld(std::int32_t world) { return {world, kWorldChannel}; }
    auto operator<=>(const Channel&) const = default;
};

struct ChatLine {
    std::int64_t serial = 0;  ///< Grows with each line of the channel.
    int senderId = 0;
    std::int64_t sentAt = 0;
    std::string line;  ///< As the rule keeps it.
};

struct Mail {
    std::int64_t id = 0;  ///< Grows with each mail.
    int roleId = 0;
    std::int64_t sentAt = 0;
    bool read = false;
    bool prize = false;  ///< It holds a prize, which is never lost unseen.
    std::string body;    ///< As the rule keeps it.
};

struct Boss {
    std::int64_t id = 0;
    std::int32_t world = 0;
    int kind = 0;
    std::int64_t hitPoints = 0;
    int finderId = 0;
    std::int64_t escapesAt = 0;
    std::string body;  ///< The rest, as the rule keeps it.
};

struct Escort {
    int roleId = 0;
    std::int32_t world = 0;
    std::int64_t endsAt = 0;
    std::string body;  ///< The goddess, her pay and her robberies, as the rule keeps them.
};

/// The tables that roles share, in the save's SQLite file. What is changed here is saved in the request's transaction,
/// with the roles that it changes, or undone with them. A failed statement fails the request.
///
///     WorldTables tables = call.tables();
///     if (!tables.takeCode(code, roleId, call.now())) return call.refuse("You have used this code.");
class WorldTables {
public:
    explicit WorldTables(SaveFile& file) : m_file(file) {}

    // Chat: the latest lines of each channel.

    /// Keeps the line and forgets the channel's oldest beyond `kept`.
    void keepLine(Channel channel, const ChatLine& line, int kept);
    /// The channel's latest lines, the oldest first.
    std::vector<ChatLine> latestLines(Channel channel, int count);

    // Mail: each role's, kept until it is deleted or taken.

    enum class Kept { Yes, Full };
    /// Beyond `most` a role's oldest read mail goes, then its oldest unread mail without a prize. When every one is
    /// an unread prize the new mail is not kept.
    Kept addMail(const Mail& mail, int most);
    std::vector<Mail> mailOf(int roleId);
    std::optional<Mail> mail(int roleId, std::int64_t mailId);
    void markRead(int roleId, std::int64_t mailId);
    /// False when the role has no such mail.
    bool deleteMail(int roleId, std::int64_t mailId);
    void deleteAllMail(int roleId);

    // Bosses, and the damage that each role has done to each.

    std::int64_t addBoss(const Boss& boss);
    std::optional<Boss> boss(std::int64_t id);
    std::vector<Boss> bossesOf(std::int32_t world);
    void putBoss(const Boss& boss);
    void removeBoss(std::int64_t id);
    void addDamage(std::int64_t bossId, int roleId, std::int64_t damage);
    /// Role and damage, the most first.
    std::vector<std::pair<int, std::int64_t>> damageTo(std::int64_t bossId);

    // Arena ranks, from 1, one role at each.

    std::optional<int> rankOf(int roleId);
    std::optional<int> roleAtRank(std::int32_t world, int rank);
    /// The next rank after the last; the role must have none.
    int addToRanks(std::int32_t world, int roleId);
    /// Two roles of one world change places.
    void swapRanks(int firstRoleId, int secondRoleId);
    /// Role ids by rank, from `first`.
    std::vector<int> ranks(std::int32_t world, int first, int count);

    // Escorts under way.

    void putEscort(const Escort& escort);
    std::optional<Escort> escortOf(int roleId);
    std::vector<Escort> escortsOf(std::int32_t world);
    void removeEscort(int roleId);

    // Exchange codes taken.

    /// False when the role has taken the code already.
    bool takeCode(const std::string& code, int roleId, std::int64_t now);
    int timesTaken(const std::string& code);

    // Timers. Rules set them through `Call::setTimer`, which also wakes the clock.

    std::int64_t addTimer(const Timer& timer);
    void cancelTimers(TimerKind kind, std::int64_t subject);
    std::vector<Timer> timersOf(TimerKind kind, std::int64_t subject);
    /// Due at or before `now`, the earliest first.
    std::vector<Timer> dueTimers(std::int64_t now, int most);
    void removeTimer(std::int64_t id);
    std::optional<std::int64_t> nextDue();

private:
    SaveFile& m_file;
};

}  // namespace qan::server
