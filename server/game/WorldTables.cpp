/*
 * Stores what outlives a single request in shared SQL tables: chat lines, mail, bosses with the
 * damage done to them, arena ranks, escorts, taken codes and timers. The methods bind their values
 * by position to the numbered parameters of the statements at the top, and pass them to m_file's
 * sharedRead or sharedWrite. For whole records, small row functions turn the columns back into
 * structs, again by position, so a statement's column list and its row function must change
 * together. Lookups of one row begin with an empty optional, which stays empty when no row comes.
 */
#include "game/WorldTables.h"

#include "game/SaveFile.h"

namespace qan::server {
namespace {

using Value = Database::Value;
using Row = Database::Row;

// Serials run separately for each world and channel. The insert itself finds the next one: after 7
// comes 8, and coalesce makes the first line of an empty channel 1, where max alone would give
// null.
constexpr const char* kKeepLine =
    "INSERT INTO chat_lines (world, channel, serial, sender_id, sent_at, line) VALUES (?1, ?2,"
    " (SELECT coalesce(max(serial), 0) + 1 FROM chat_lines WHERE world = ?1 AND channel = ?2), ?3, ?4, ?5)";
// Counts back from the highest serial. With 120 as the highest and 50 to keep, lines up to 70 go
// and 71 to 120 stay.
constexpr const char* kForgetLines =
    "DELETE FROM chat_lines WHERE world = ?1 AND channel = ?2 AND serial <= (SELECT max(serial) FROM chat_lines"
    " WHERE world = ?1 AND channel = ?2) - ?3";
// The inner query must sort downwards for the limit to catch the newest lines; the outer one puts
// them back in order, oldest first.
constexpr const char* kLatestLines =
    "SELECT serial, sender_id, sent_at, line FROM (SELECT * FROM chat_lines WHERE world = ?1 AND channel = ?2"
    " ORDER BY serial DESC LIMIT ?3) ORDER BY serial";

constexpr const char* kAddMail =
    "INSERT INTO mail (role_id, sent_at, is_read, is_prize, mail) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kMailCount = "SELECT count(*) FROM mail WHERE role_id = ?1";
// Picks the one mail that can best be spared: read mail before unread, and the oldest id among
// equals. Unread mail with a prize is not a candidate, but once read it is.
constexpr const char* kMailToDrop =
    "SELECT id FROM mail WHERE role_id = ?1 AND (is_read OR NOT is_prize) ORDER BY is_read DESC, id LIMIT 1";
constexpr const char* kMailOf =
    "SELECT id, role_id, sent_at, is_read, is_prize, mail FROM mail WHERE role_id = ?1 ORDER BY id";
constexpr const char* kOneMail =
    "SELECT id, role_id, sent_at, is_read, is_prize, mail FROM mail WHERE role_id = ?1 AND id = ?2";
constexpr const char* kMarkRead = "UPDATE mail SET is_read = 1 WHERE role_id = ?1 AND id = ?2";
constexpr const char* kDeleteMail = "DELETE FROM mail WHERE role_id = ?1 AND id = ?2";
constexpr const char* kDeleteAllMail = "DELETE FROM mail WHERE role_id = ?1";

constexpr const char* kAddBoss =
    "INSERT INTO bosses (world, kind, hit_points, finder_id, escapes_at, boss) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// The id takes ?1 here, so every other parameter stands one place later than in the insert above.
constexpr const char* kPutBoss =
    "UPDATE bosses SET world = ?2, kind = ?3, hit_points = ?4, finder_id = ?5, escapes_at = ?6, boss = ?7"
    " WHERE id = ?1";
constexpr const char* kBoss =
    "SELECT id, world, kind, hit_points, finder_id, escapes_at, boss FROM bosses WHERE id = ?1";
constexpr const char* kBossesOf =
    "SELECT id, world, kind, hit_points, finder_id, escapes_at, boss FROM bosses WHERE world = ?1 ORDER BY"
    " escapes_at, id";
constexpr const char* kRemoveBoss = "DELETE FROM bosses WHERE id = ?1";
constexpr const char* kRemoveDamage = "DELETE FROM boss_damage WHERE boss_id = ?1";
// The first hit of a role makes its row and later ones add to it: 300 and then 200 leave 500. The
// conflict clause relies on a unique key over boss and role.
constexpr const char* kAddDamage =
    "INSERT INTO boss_damage (boss_id, role_id, damage) VALUES (?1, ?2, ?3) ON CONFLICT (boss_id, role_id) DO UPDATE"
    " SET damage = damage + excluded.damage";
// Equal damage is ordered by role id, which keeps the list the same from one reading to the next.
constexpr const char* kDamageTo =
    "SELECT role_id, damage FROM boss_damage WHERE boss_id = ?1 ORDER BY damage DESC, role_id";

constexpr const char* kRankOf = "SELECT rank FROM arena_ranks WHERE role_id = ?1";
constexpr const char* kRoleAtRank = "SELECT role_id FROM arena_ranks WHERE world = ?1 AND rank = ?2";
constexpr const char* kLastRank = "SELECT coalesce(max(rank), 0) FROM arena_ranks WHERE world = ?1";
constexpr const char* kAddRank = "INSERT INTO arena_ranks (world, rank, role_id) VALUES (?1, ?2, ?3)";
// Changes who holds a rank, while the row keeps its world and rank number.
constexpr const char* kSetRankRole = "UPDATE arena_ranks SET role_id = ?2 WHERE role_id = ?1";
constexpr const char* kRanks = "SELECT role_id FROM arena_ranks WHERE world = ?1 AND rank >= ?2 ORDER BY rank LIMIT ?3";

// A role has one escort row at most, so a new escort takes the place of the last one.
constexpr const char* kPutEscort =
    "INSERT INTO escorts (role_id, world, ends_at, escort) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (role_id) DO UPDATE"
    " SET world = excluded.world, ends_at = excluded.ends_at, escort = excluded.escort";
constexpr const char* kEscortOf = "SELECT role_id, world, ends_at, escort FROM escorts WHERE role_id = ?1";
constexpr const char* kEscortsOf =
    "SELECT role_id, world, ends_at, escort FROM escorts WHERE world = ?1 ORDER BY ends_at, role_id";
constexpr const char* kRemoveEscort = "DELETE FROM escorts WHERE role_id = ?1";

// A code that conflicts with a row already there is skipped without an error and changes no row,
// which is how takeCode tells the two cases apart.
constexpr const char* kTakeCode =
    "INSERT OR IGNORE INTO exchange_codes_taken (code, role_id, taken_at) VALUES (?1, ?2, ?3)";
constexpr const char* kTimesTaken = "SELECT count(*) FROM exchange_codes_taken WHERE code = ?1";

constexpr const char* kAddTimer = "INSERT INTO timers (due, kind, subject, world) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kCancelTimers = "DELETE FROM timers WHERE kind = ?1 AND subject = ?2";
constexpr const char* kTimersOf = "SELECT id, due, kind, subject, world FROM timers WHERE kind = ?1 AND subject = ?2";
// A timer due exactly at the given time is included. When the limit cuts the list, the most
// overdue timers come first, and the id settles ties.
constexpr const char* kDueTimers =
    "SELECT id, due, kind, subject, world FROM timers WHERE due <= ?1 ORDER BY due, id LIMIT ?2";
constexpr const char* kRemoveTimer = "DELETE FROM timers WHERE id = ?1";
constexpr const char* kNextDue = "SELECT min(due) FROM timers";

Database::Bytes bytes(const std::string& text) {
    return {text};
}

// Expects the columns in the order of kMailOf and kOneMail. The two flags are stored as numbers,
// and anything but 0 counts as true.
Mail mailIn(const Row& row) {
    return {row.number(0), row.integer(1), row.number(2), row.integer(3) != 0, row.integer(4) != 0, row.bytes(5)};
}

// Serves both kBoss and kBossesOf, which must list the same columns in the same order.
Boss bossIn(const Row& row) {
    return {row.number(0), row.integer(1), row.integer(2), row.number(3), row.integer(4), row.number(5), row.bytes(6)};
}

Escort escortIn(const Row& row) {
    return {row.integer(0), row.integer(1), row.number(2), row.bytes(3)};
}

// The kind is stored as the number of its enumerator, so renumbering TimerKind would change the
// meaning of timers already in the table.
Timer timerIn(const Row& row) {
    return {row.number(0), row.number(1), static_cast<TimerKind>(row.integer(2)), row.number(3), row.integer(4)};
}

}  // namespace

// The serial in the given line is not used, as the insert assigns its own.
void WorldTables::keepLine(Channel channel, const ChatLine& line, int kept) {
    m_file.sharedWrite(kKeepLine, {Value{channel.world}, Value{channel.id}, Value{std::int64_t{line.senderId}},
                                   Value{line.sentAt}, bytes(line.line)});
    // Trimming follows the insert, so the new line is among those counted as kept.
    m_file.sharedWrite(kForgetLines, {Value{channel.world}, Value{channel.id}, Value{std::int64_t{kept}}});
}

std::vector<ChatLine> WorldTables::latestLines(Channel channel, int count) {
    std::vector<ChatLine> lines;
    m_file.sharedRead(kLatestLines, {Value{channel.world}, Value{channel.id}, Value{std::int64_t{count}}},
                      [&](const Row& row) {
                          lines.push_back({row.number(0), row.integer(1), row.number(2), row.bytes(3)});
                      });
    return lines;
}

// Makes room before it adds, so that a role's mail stays within the given number. The id in the
// given mail is not used; the table assigns one.
WorldTables::Kept WorldTables::addMail(const Mail& mail, int most) {
    const auto count = [&] {
        int mails = 0;
        m_file.sharedRead(kMailCount, {Value{std::int64_t{mail.roleId}}},
                          [&](const Row& row) { mails = row.integer(0); });
        return mails;
    };
    // The count is read once and then lowered with each deletion. With a limit of 50 and 52 mails
    // present, three are dropped, and the new one brings the 49 left to 50.
    for (int mails = count(); mails >= most; --mails) {
        std::optional<std::int64_t> dropped;
        m_file.sharedRead(kMailToDrop, {Value{std::int64_t{mail.roleId}}},
                          [&](const Row& row) { dropped = row.number(0); });
        // Only unread prize mail is left, so the new mail is refused rather than a prize lost.
        if (!dropped) return Kept::Full;
        m_file.sharedWrite(kDeleteMail, {Value{std::int64_t{mail.roleId}}, Value{*dropped}});
    }
    m_file.sharedWrite(kAddMail, {Value{std::int64_t{mail.roleId}}, Value{mail.sentAt}, Value{std::int64_t{mail.read}},
                                  Value{std::int64_t{mail.prize}}, bytes(mail.body)});
    return Kept::Yes;
}

std::vector<Mail> WorldTables::mailOf(int roleId) {
    std::vector<Mail> mails;
    m_file.sharedRead(kMailOf, {Value{std::int64_t{roleId}}}, [&](const Row& row) { mails.push_back(mailIn(row)); });
    return mails;
}

// The mail must belong to the role as well as have the id; another role's mail is reported as not
// found.
std::optional<Mail> WorldTables::mail(int roleId, std::int64_t mailId) {
    std::optional<Mail> found;
    m_file.sharedRead(kOneMail, {Value{std::int64_t{roleId}}, Value{mailId}},
                      [&](const Row& row) { found = mailIn(row); });
    return found;
}

void WorldTables::markRead(int roleId, std::int64_t mailId) {
    m_file.sharedWrite(kMarkRead, {Value{std::int64_t{roleId}}, Value{mailId}});
}

bool WorldTables::deleteMail(int roleId, std::int64_t mailId) {
    // The number of changes belongs to the latest write, so it is asked for straight after the
    // deletion. It is 0 when the role has no mail of that id, and the result is then false.
    return m_file.sharedWrite(kDeleteMail, {Value{std::int64_t{roleId}}, Value{mailId}}) && m_file.sharedChanges() > 0;
}

void WorldTables::deleteAllMail(int roleId) {
    m_file.sharedWrite(kDeleteAllMail, {Value{std::int64_t{roleId}}});
}

std::int64_t WorldTables::addBoss(const Boss& boss) {
    const bool added =
        m_file.sharedWrite(kAddBoss, {Value{boss.world}, Value{std::int64_t{boss.kind}}, Value{boss.hitPoints},
                                      Value{std::int64_t{boss.finderId}}, Value{boss.escapesAt}, bytes(boss.body)});
    // The new id has to be fetched before another insert replaces it. A failed insert gives 0
    // instead.
    return added ? m_file.lastSharedId() : 0;
}

std::optional<Boss> WorldTables::boss(std::int64_t id) {
    std::optional<Boss> found;
    m_file.sharedRead(kBoss, {Value{id}}, [&](const Row& row) { found = bossIn(row); });
    return found;
}

std::vector<Boss> WorldTables::bossesOf(std::int32_t world) {
    std::vector<Boss> bosses;
    m_file.sharedRead(kBossesOf, {Value{world}}, [&](const Row& row) { bosses.push_back(bossIn(row)); });
    return bosses;
}

// Writes every column from the given boss, so the caller passes a complete record and not just the
// changed values. An id that is not in the table changes nothing, since this is an update and does
// not insert.
void WorldTables::putBoss(const Boss& boss) {
    m_file.sharedWrite(kPutBoss,
                       {Value{boss.id}, Value{boss.world}, Value{std::int64_t{boss.kind}}, Value{boss.hitPoints},
                        Value{std::int64_t{boss.finderId}}, Value{boss.escapesAt}, bytes(boss.body)});
}

void WorldTables::removeBoss(std::int64_t id) {
    // Damage goes first: stopping between the two writes leaves a boss without damage, not damage
    // rows without a boss.
    m_file.sharedWrite(kRemoveDamage, {Value{id}});
    m_file.sharedWrite(kRemoveBoss, {Value{id}});
}

void WorldTables::addDamage(std::int64_t bossId, int roleId, std::int64_t damage) {
    m_file.sharedWrite(kAddDamage, {Value{bossId}, Value{std::int64_t{roleId}}, Value{damage}});
}

std::vector<std::pair<int, std::int64_t>> WorldTables::damageTo(std::int64_t bossId) {
    std::vector<std::pair<int, std::int64_t>> damage;
    m_file.sharedRead(kDamageTo, {Value{bossId}},
                      [&](const Row& row) { damage.emplace_back(row.integer(0), row.number(1)); });
    return damage;
}

std::optional<int> WorldTables::rankOf(int roleId) {
    std::optional<int> rank;
    m_file.sharedRead(kRankOf, {Value{std::int64_t{roleId}}}, [&](const Row& row) { rank = row.integer(0); });
    return rank;
}

std::optional<int> WorldTables::roleAtRank(std::int32_t world, int rank) {
    std::optional<int> role;
    m_file.sharedRead(kRoleAtRank, {Value{world}, Value{std::int64_t{rank}}},
                      [&](const Row& row) { role = row.integer(0); });
    return role;
}

// Places the role behind everyone in its world. In a world without ranks the last one reads as 0,
// so the first role gets rank 1.
int WorldTables::addToRanks(std::int32_t world, int roleId) {
    int last = 0;
    m_file.sharedRead(kLastRank, {Value{world}}, [&](const Row& row) { last = row.integer(0); });
    m_file.sharedWrite(kAddRank, {Value{world}, Value{std::int64_t{last + 1}}, Value{std::int64_t{roleId}}});
    return last + 1;
}

void WorldTables::swapRanks(int firstRoleId, int secondRoleId) {
    // Through a role id that no role has, as each role may hold one rank only.
    constexpr std::int64_t kNobody = 0;
    // If role 7 holds rank 5 and role 9 rank 2, rank 5 first goes to nobody, then rank 2 to role
    // 7, then rank 5 to role 9. The statement finds rows by role alone, so without the first step
    // role 7 would stand in two rows and the last step could not tell them apart. Given the same
    // role twice, the rank ends where it began.
    m_file.sharedWrite(kSetRankRole, {Value{std::int64_t{firstRoleId}}, Value{kNobody}});
    m_file.sharedWrite(kSetRankRole, {Value{std::int64_t{secondRoleId}}, Value{std::int64_t{firstRoleId}}});
    m_file.sharedWrite(kSetRankRole, {Value{kNobody}, Value{std::int64_t{secondRoleId}}});
}

// The start is a rank and not an offset: from 11 with a count of 10 come the roles at ranks 11 to
// 20, or fewer where the list ends. The ranks themselves are not returned, only the roles in their
// order.
std::vector<int> WorldTables::ranks(std::int32_t world, int first, int count) {
    std::vector<int> roles;
    m_file.sharedRead(kRanks, {Value{world}, Value{std::int64_t{first}}, Value{std::int64_t{count}}},
                      [&](const Row& row) { roles.push_back(row.integer(0)); });
    return roles;
}

void WorldTables::putEscort(const Escort& escort) {
    m_file.sharedWrite(kPutEscort, {Value{std::int64_t{escort.roleId}}, Value{escort.world}, Value{escort.endsAt},
                                    bytes(escort.body)});
}

std::optional<Escort> WorldTables::escortOf(int roleId) {
    std::optional<Escort> found;
    m_file.sharedRead(kEscortOf, {Value{std::int64_t{roleId}}}, [&](const Row& row) { found = escortIn(row); });
    return found;
}

// The escorts that end soonest come first.
std::vector<Escort> WorldTables::escortsOf(std::int32_t world) {
    std::vector<Escort> escorts;
    m_file.sharedRead(kEscortsOf, {Value{world}}, [&](const Row& row) { escorts.push_back(escortIn(row)); });
    return escorts;
}

void WorldTables::removeEscort(int roleId) {
    m_file.sharedWrite(kRemoveEscort, {Value{std::int64_t{roleId}}});
}

// True only for the call that added the row. Recording the code and finding out whether it was
// already taken are one statement, so no separate check has to come before it.
bool WorldTables::takeCode(const std::string& code, int roleId, std::int64_t now) {
    return m_file.sharedWrite(kTakeCode, {Value{std::string_view(code)}, Value{std::int64_t{roleId}}, Value{now}}) &&
           m_file.sharedChanges() > 0;
}

// Counts the rows of this code over all roles.
int WorldTables::timesTaken(const std::string& code) {
    int times = 0;
    m_file.sharedRead(kTimesTaken, {Value{std::string_view(code)}}, [&](const Row& row) { times = row.integer(0); });
    return times;
}

std::int64_t WorldTables::addTimer(const Timer& timer) {
    const bool added =
        m_file.sharedWrite(kAddTimer, {Value{timer.due}, Value{std::int64_t{static_cast<int>(timer.kind)}},
                                       Value{timer.subject}, Value{timer.world}});
    // As with bosses, 0 stands for a timer that was not stored.
    return added ? m_file.lastSharedId() : 0;
}

// Removes every timer of this kind for the subject, however many there are; finding none is no
// error.
void WorldTables::cancelTimers(TimerKind kind, std::int64_t subject) {
    m_file.sharedWrite(kCancelTimers, {Value{std::int64_t{static_cast<int>(kind)}}, Value{subject}});
}

std::vector<Timer> WorldTables::timersOf(TimerKind kind, std::int64_t subject) {
    std::vector<Timer> timers;
    m_file.sharedRead(kTimersOf, {Value{std::int64_t{static_cast<int>(kind)}}, Value{subject}},
                      [&](const Row& row) { timers.push_back(timerIn(row)); });
    return timers;
}

// Only reads: a timer stays in the table, and is returned again by the next call, until
// removeTimer or cancelTimers deletes it.
std::vector<Timer> WorldTables::dueTimers(std::int64_t now, int most) {
    std::vector<Timer> timers;
    m_file.sharedRead(kDueTimers, {Value{now}, Value{std::int64_t{most}}},
                      [&](const Row& row) { timers.push_back(timerIn(row)); });
    return timers;
}

void WorldTables::removeTimer(std::int64_t id) {
    m_file.sharedWrite(kRemoveTimer, {Value{id}});
}

std::optional<std::int64_t> WorldTables::nextDue() {
    std::optional<std::int64_t> due;
    m_file.sharedRead(kNextDue, {}, [&](const Row& row) {
        // The minimum over an empty table still yields one row, holding null. Without this check,
        // having no timers would look like having one with a due time.
        if (!row.isNull(0)) due = row.number(0);
    });
    return due;
}

}  // namespace qan::server
