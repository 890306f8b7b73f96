// The server as a world: pushes to other sessions, a second role changed with the asker's, the tables that roles
// share, the world's clock and the players that the server plays. Rules of the test's own stand in for the features'.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "Commands.h"
#include "DeathAtWrite.h"
#include "PBChat.pb.h"
#include "PBEscort.pb.h"
#include "PBNotify.pb.h"
#include "game/Call.h"
#include "game/Game.h"
#include "game/ServerPlayers.h"
#include "game/Units.h"
#include "rules/Arena.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::chrono;

constexpr int kRobbery = 100;
constexpr int kHorn = MSG_TYPE_PRIVATE_CHANNEL;
constexpr int kHornPrice = 1;
// Its `data()` is also used as a C string, which works because it views a whole literal, with the
// terminating null.
constexpr std::string_view kRefusedTarget = "refused";

/// Chat as the chat rule will have it: -1 to the world, a role's id to that role alone; and -6, a horn, to the world
/// for a coin.
void chat(Call& call, const MsgChatRequest& request) {
    Player player = call.player();
    // The price is taken before the line is said, and only for a horn: for other destinations the
    // first half of the condition is false and `spend` is not called.
    if (request.dstid() == kHorn && !player.spend(Purse::Money, kHornPrice)) {
        call.refuse("No coin for the horn.");
        return;
    }
    MsgChatPush line;
    line.set_src(player.snapshot().id());
    line.set_srcname(player.snapshot().name());
    line.set_dest(request.dstid());
    line.set_msg(request.msg());
    line.set_infoid(player.snapshot().id());
    if (request.dstid() == MSG_TYPE_WORLD || request.dstid() == kHorn)
        call.say(Channel::ofWorld(call.session().world), line);
    else
        call.sayTo(request.dstid(), line);
}

/// Takes coins from another role, mails it, and swaps ranks with it; type 2 does all that, and more, and then
/// refuses.
Reply<MsgEscortRobResponse> rob(Call& call, const MsgEscortRobRequest& request) {
    std::optional<Player> other = call.otherPlayer(request.targetpid());
    // No words are given here. The tests still expect a notice for a missing role or oneself, so
    // `otherPlayer` has refused the call by the time it returns nothing.
    if (!other) return std::nullopt;
    if (!other->spend(Purse::Money, kRobbery)) return call.refuse("Too poor to rob.");
    Player player = call.player();
    player.add(Purse::Money, kRobbery);
    WorldTables tables = call.tables();
    tables.addMail({.roleId = request.targetpid(), .sentAt = call.now(), .body = player.snapshot().name()},
                   call.realm().limits.mailPerRole);
    // A swap needs both roles to have a rank, so one without is first added at the end. With n
    // ranked, a first robbery gives the robber n+1 and the robbed n+2, and then exchanges them.
    if (!tables.rankOf(player.snapshot().id())) tables.addToRanks(call.session().world, player.snapshot().id());
    if (!tables.rankOf(request.targetpid())) tables.addToRanks(call.session().world, request.targetpid());
    tables.swapRanks(player.snapshot().id(), request.targetpid());
    MsgChatPush told;
    told.set_msg("robbed");
    call.pushTo(request.targetpid(), kChatPush, told);
    // Placed after the coins, the mail, the ranks and a push, and adding a push to the world and a
    // timer that is due at once. The refusal then has to undo all of them, which
    // `ARefusedRequestPushesNothingToAnyone` relies on.
    if (request.type() == ESCORT_TYPE_2) {
        call.pushToWorld(call.session().world, kChatPush, told);
        call.setTimer(TimerKind::EscortEnds, call.now(), player.snapshot().id());
        return call.refuse(std::string(kRefusedTarget));
    }
    // The world hears of it after the robber's reply.
    call.followReply();
    MsgChatPush news;
    news.set_msg("a robbery");
    call.pushToWorld(call.session().world, kChatPush, news);
    MsgEscortRobResponse reply;
    reply.set_result(true);
    reply.set_money(kRobbery);
    return reply;
}

/// Sets a timer a minute on, which pays its role a coin when it fires.
void startEscort(Call& call, const MsgEscortExitRequest&) {
    call.setTimer(TimerKind::EscortEnds, call.now() + 60, call.session().roleId, call.session().world);
}

// The timer itself is not needed: the call's player is the role that the timer was set for.
void payEscort(Call& call, const Timer&) {
    call.player().add(Purse::Money, 1);
}

void addWorldRules(RuleTable& rules) {
    rules.add(kSendChat, chat);
    rules.add(kEscortRob, rob);
    rules.add(kEscortExit, startEscort);
    rules.onTimer(TimerKind::EscortEnds, payEscort);
}

/// The server's words in a notice among the answers; empty when there is none.
std::string refusalIn(const Answers& answers) {
    MsgNotify notice;
    const Response* frame = answers.find(kNotifyPush);
    return frame && notice.ParseFromString(frame->payload) ? notice.msg() : "";
}

/// The lines of chat among frames, as "sender: text".
std::vector<std::string> linesIn(const std::vector<Response>& frames) {
    std::vector<std::string> lines;
    for (const Response& frame : frames) {
        MsgChatPush line;
        if (frame.key == kChatPush && line.ParseFromString(frame.payload)) {
            // The robbery's pushes carry no sender, so they read ": robbed" and ": a robbery".
            lines.push_back(fmt::format("{}: {}", line.srcname(), line.msg()));
        }
    }
    return lines;
}

/// A player on a connection of its own, in the fresh world.
struct Visitor {
    Visitor(LocalServer& server, int number)
        : client(server, 1 + number / 50),
          name(fmt::format("V{}", number)),
          snapshot(enterWorld(client, fmt::format("visitor{}", number), name, kFreshWorld)),
          id(snapshot.id()) {}

    // Waits for the answers and keeps them twice: in `sent` for `refusal`, replaced at the next
    // line, and in `inbox`, because lines of other players may arrive among them and `lines` must
    // not lose them.
    void say(std::int32_t destination, const std::string& text) {
        MsgChatRequest line;
        line.set_dstid(destination);
        line.set_msg(text);
        sent = client.askAs(0, kSendChat, line.SerializeAsString());
        inbox.insert(inbox.end(), sent.frames.begin(), sent.frames.end());
    }

    /// Why the latest line was refused; empty when it was not.
    std::string refusal() const { return refusalIn(sent); }

    // Its frames go to the caller and not to `inbox`, so what arrives with the reply will not show
    // up in `lines`.
    Answers rob(int target, EscortType type = ESCORT_TYPE_ROB) {
        MsgEscortRobRequest request;
        request.set_targetpid(target);
        request.set_type(type);
        return client.ask(kEscortRob, request);
    }

    /// The lines of chat that have come since the last call, as "sender: text".
    std::vector<std::string> lines() {
        for (const Response& frame : client.collect().frames) inbox.push_back(frame);
        // The exchange empties the inbox, so a second call returns only what came after the first.
        return linesIn(std::exchange(inbox, {}));
    }

    // The order of the fields matters: members are initialized in it, and `snapshot` comes from
    // entering the world with `client` and `name`, then `id` from `snapshot`.
    WireClient client;
    std::string name;
    Snapshot snapshot;
    int id = 0;
    Answers sent;
    std::vector<Response> inbox;  ///< What came with its own answers, for `lines`.
};

class World : public RulesFixture {
protected:
    // The base fixture already has a server without these rules; they are taken up at a start, so
    // it is started again.
    World() {
        moreRules = addWorldRules;
        restart();
    }

    // `later` counts from the fixed noon at which the world's clock begins, not from the previous
    // run: `restartAt(3h)` after `restartAt(2h)` moves the clock on by one hour. The running
    // server is taken down first, as both use the same save.
    void restartAt(std::chrono::seconds later) {
        server.reset();
        std::string error;
        server = LocalServer::start({.dataDir = folder.path(),
                                     .packageDir = packageDir(),
                                     .frozenAt = sys_days(2030y / March / 1) + 12h + later,
                                     .limits = limits,
                                     .rules = addWorldRules},
                                    error);
        ASSERT_TRUE(server) << error;
    }

    std::vector<std::unique_ptr<Visitor>> enter(int count) {
        std::vector<std::unique_ptr<Visitor>> visitors;
        for (int number = 0; number < count; ++number) visitors.push_back(std::make_unique<Visitor>(*server, number));
        // A second pass, after all have entered: it discards what the later arrivals sent to the
        // earlier ones, so tests start with nothing pending.
        for (auto& visitor : visitors) visitor->client.collect();
        return visitors;
    }

    /// In a child of `killedWhile`: the server on the save, at the world's clock plus `later`, dying at its write
    /// number `writes`. A server that cannot start ends the child as a failure.
    std::unique_ptr<LocalServer> startDyingAt(int writes, std::chrono::seconds later = {}) {
        std::string error;
        auto dying = LocalServer::start({.dataDir = folder.path(),
                                         .packageDir = packageDir(),
                                         .frozenAt = sys_days(2030y / March / 1) + 12h + later,
                                         .saveWriteGate = deathAtWrite(writes),
                                         .rules = addWorldRules},
                                        error);
        // `_Exit` runs no destructors and no exit handlers, which in a forked child would act on
        // copies of the parent's test state.
        if (!dying) std::_Exit(1);
        return dying;
    }

    // Gives -1 for a role that is not in the save, so a missing role is not mistaken for a poor
    // one.
    int money(int roleId) {
        int coins = -1;
        server->inspect([&](Game& game) {
            if (const Role* role = game.realm().file.role(roleId)) coins = role->snapshot().money();
        });
        return coins;
    }
};

class WorldOfSessions : public World, public testing::WithParamInterface<int> {};

TEST_P(WorldOfSessions, ALineReachesEveryRoleOnlineOnceAndInOrder) {
    const auto visitors = enter(GetParam());
    const int senders = std::min(GetParam(), 3);
    // Lines go round the senders in turn, V0, V1, V2 and then V0 again, and `expected` is built by
    // the same loops. Each `say` waits for its answers, so the order is fixed. The clock stands
    // still, so this uses up each sender's allowance for the second.
    for (int line = 0; line < limits.chatLinesPerSecond; ++line) {
        for (int sender = 0; sender < senders; ++sender)
            visitors[sender]->say(MSG_TYPE_WORLD, fmt::format("line {}", line));
    }
    std::vector<std::string> expected;
    for (int line = 0; line < limits.chatLinesPerSecond; ++line) {
        for (int sender = 0; sender < senders; ++sender) expected.push_back(fmt::format("V{}: line {}", sender, line));
    }
    for (auto& visitor : visitors) EXPECT_EQ(visitor->lines(), expected) << visitor->name;

    // Past its lines for this second, or past the length, a sender is refused and no one hears it.
    visitors[0]->say(MSG_TYPE_WORLD, "one too many");
    EXPECT_EQ(visitors[0]->refusal(), "Not so fast: at most 2 lines a second.");
    // This sender has used up its lines as well, yet the refusal speaks of the length: the length
    // is checked before the pace.
    visitors[1]->say(MSG_TYPE_WORLD, std::string(limits.chatLineLength + 1, 'a'));
    EXPECT_EQ(visitors[1]->refusal(), "A line may hold at most 100 characters.");
    for (auto& visitor : visitors) EXPECT_THAT(visitor->lines(), testing::IsEmpty()) << visitor->name;

    // The length counts characters, not bytes.
    server->advanceTime(1s);
    std::string accents;
    // Each is one character of two bytes in UTF-8, so a line of 100 characters takes 200 bytes and
    // must still pass.
    for (int character = 0; character < limits.chatLineLength; ++character) accents += "\xc3\xa9";
    visitors[1]->say(MSG_TYPE_WORLD, accents);
    for (auto& visitor : visitors) EXPECT_THAT(visitor->lines(), testing::SizeIs(1)) << visitor->name;
    visitors[0]->say(MSG_TYPE_WORLD, "again");
    for (auto& visitor : visitors) EXPECT_EQ(visitor->lines(), std::vector<std::string>{"V0: again"});

    // The world keeps its latest lines for those who come later.
    server->inspect([&](Game& game) {
        const auto kept = WorldTables(game.realm().file).latestLines(Channel::ofWorld(kFreshWorld), 2);
        ASSERT_EQ(kept.size(), 2u);
        MsgChatPush last;
        // The kept lines come oldest first, so the newest is at the back. Each is stored as a
        // serialized `MsgChatPush`.
        EXPECT_TRUE(last.ParseFromString(kept.back().line));
        EXPECT_EQ(last.msg(), "again");
    });
}

// With 2 visitors both speak; with 100 three speak and all listen, and the visitors are split over
// two values of the client's second argument, 50 to each.
INSTANTIATE_TEST_SUITE_P(Sessions, WorldOfSessions, testing::Values(2, 100));

TEST_F(World, ASecondRoleChangesWithTheAskersAndHearsOfIt) {
    auto visitors = enter(3);
    Visitor& robber = *visitors[0];
    Visitor& robbed = *visitors[1];
    const int before = money(robbed.id);
    const Answers answers = robber.rob(robbed.id);
    EXPECT_TRUE(answers.replyTo(kEscortRob).result());
    const std::vector<std::string> keys = answers.keys();
    // The index of the first frame with this key, or the number of frames when none has it.
    const auto place = [&](Key key) {
        return std::ranges::find(keys, fmt::format("{},{}", key.main, key.sub)) - keys.begin();
    };
    EXPECT_LT(place(kEscortRob.reply), place(kChatPush)) << "the world's news follows the reply";

    // The other role's own session hears of its coins, and of the rule's pushes; the third only of the news.
    const Answers heard = robbed.client.collect();
    EXPECT_TRUE(heard.find(kSyncChangePush)) << "its coins";
    EXPECT_THAT(linesIn(heard.frames), testing::ElementsAre(": robbed", ": a robbery"));
    EXPECT_THAT(visitors[2]->lines(), testing::ElementsAre(": a robbery"));

    // Held once in memory: what the robbed role does next starts from what the robbery left.
    robbed.rob(robber.id);
    restart();
    // The two robberies cancel out: the robbed role loses 100 coins and takes 100 back. Reading
    // after a restart shows that the save holds the result, not just the memory.
    EXPECT_EQ(money(robbed.id), before);
    server->inspect([&](Game& game) {
        WorldTables tables(game.realm().file);
        EXPECT_THAT(tables.mailOf(robbed.id), testing::SizeIs(1));
        EXPECT_THAT(tables.mailOf(robber.id), testing::SizeIs(1));
        // The world has the server's players, n of them, in its ranks before the two are added at
        // n+1 and n+2. Swaps exchange those places but keep their sum, 2n+3, so the check holds
        // whoever stands higher.
        EXPECT_EQ(tables.rankOf(robbed.id).value_or(0) + tables.rankOf(robber.id).value_or(0),
                  2 * kServerPlayersPerWorld + 3);
    });
}

TEST_F(World, ARefusedRequestPushesNothingToAnyone) {
    auto visitors = enter(3);
    const int serverPlayer = server->serverPlayers().front();
    WireClient elder(*server, 9);
    const int ofAnotherWorld = enterWorld(elder, "elder", "Elder", kVeteranWorld).id();
    const int before = money(visitors[1]->id);
    const struct {
        int target;
        EscortType type;
        const char* refusal;
    } cases[] = {
        {visitors[1]->id, ESCORT_TYPE_2, kRefusedTarget.data()},
        {visitors[0]->id, ESCORT_TYPE_ROB, "Choose another player than yourself."},
        {987654, ESCORT_TYPE_ROB, "There is no such player."},
        {-3, ESCORT_TYPE_ROB, "There is no such player."},
        {ofAnotherWorld, ESCORT_TYPE_ROB, "There is no such player."},
        {serverPlayer, ESCORT_TYPE_ROB, "There is no such player."},
    };
    // The first case is refused by the rule after it has changed everything, the others at the
    // lookup of the target, before any change. The asker's notice is among its answers, so nothing
    // may be left for it to collect either.
    for (const auto& each : cases) {
        EXPECT_EQ(refusalIn(visitors[0]->rob(each.target, each.type)), each.refusal) << each.target;
        for (auto& visitor : visitors) EXPECT_TRUE(visitor->client.collect().frames.empty()) << visitor->name;
    }
    EXPECT_EQ(money(visitors[1]->id), before);
    const int serverPlayerMoney = money(serverPlayer);
    server->advanceTime(1s);  // The refused timer was never set.
    // Had the timer survived the refusal, it would have been due by now and paid a coin.
    EXPECT_EQ(money(visitors[0]->id), before);
    EXPECT_EQ(money(serverPlayer), serverPlayerMoney);
    server->inspect(
        [&](Game& game) { EXPECT_THAT(WorldTables(game.realm().file).mailOf(visitors[1]->id), testing::IsEmpty()); });

    // A private line to a role that does not exist, or to oneself, is refused too.
    visitors[0]->say(987654, "hello?");
    EXPECT_EQ(visitors[0]->refusal(), "There is no such player.");
    visitors[0]->say(visitors[0]->id, "me");
    EXPECT_EQ(visitors[0]->refusal(), "Choose another player than yourself.");
}

TEST_F(World, ASessionThatDoesNotReadLosesItsOldestLinesAndNothingElse) {
    limits.unreadChatBytes = 2000;
    limits.chatLinesPerSecond = 1000;
    // The limits are read at a start. This must come before the visitors enter, as their
    // connections belong to the server that is running then.
    restart();
    auto visitors = enter(2);
    Visitor& talker = *visitors[0];
    Visitor& sleeper = *visitors[1];
    // Kept as a difference, since each robbery moves it by twice the sum: one role gains what the
    // other loses.
    const int gap = money(talker.id) - money(sleeper.id);
    server->setHolding(true);
    talker.rob(sleeper.id);
    // Each line has 44 characters of text, so 100 of them come to at least 4,400 bytes, well over
    // the 2,000 that may wait unread. The robberies before and after put one change of the role on
    // either side of the flood.
    for (int line = 0; line < 100; ++line)
        talker.say(MSG_TYPE_WORLD, fmt::format("{:03} {}", line, std::string(40, '.')));
    talker.rob(sleeper.id);
    server->setHolding(false);

    const Answers heard = sleeper.client.collect();
    std::vector<std::string> lines;
    int changes = 0;
    for (const Response& frame : heard.frames) {
        MsgChatPush line;
        if (frame.key == kSyncChangePush) ++changes;
        // The check of the destination leaves out the robbery's own pushes, which have none set.
        if (frame.key == kChatPush && line.ParseFromString(frame.payload) && line.dest() == MSG_TYPE_WORLD) {
            // The number is padded to three digits, so sorting as text is sorting by number: "009"
            // comes before "010".
            lines.push_back(line.msg().substr(0, 3));
        }
    }
    EXPECT_EQ(changes, 2) << "every change of its role reaches it";
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 100u);
    EXPECT_EQ(lines.back(), "099") << "the latest lines are kept";
    // Lines are dropped from the front without disturbing the order of the rest.
    EXPECT_TRUE(std::ranges::is_sorted(lines));
    // Two robberies of 100 coins, each widening the gap by 200, make 400.
    EXPECT_EQ(money(talker.id) - money(sleeper.id), gap + 4 * kRobbery);
}

// Lines of chat wait a moment on their way out for others to go with them; a reply and a change of the role do not
// wait, but never pass what was sent to the same session before them.
TEST_F(World, AReplyAndAChangeKeepTheirPlaceAmongTheLinesOfChat) {
    auto visitors = enter(2);
    Visitor& talker = *visitors[0];
    Visitor& robber = *visitors[1];
    MsgChatRequest line;
    line.set_dstid(MSG_TYPE_WORLD);
    line.set_msg("before");
    // Not read: the line is still on its way to the robber when the robbery is answered.
    talker.client.write(talker.client.frame(0, kSendChat, line.SerializeAsString()));
    // The line and the robbery come over different connections, which have no order between them.
    // Settling has the server handle the line first.
    server->settle();
    const Answers answers = robber.rob(talker.id);
    std::vector<std::string> order;
    for (const Response& frame : answers.frames) {
        MsgChatPush heard;
        if (frame.key == kChatPush && heard.ParseFromString(frame.payload)) order.push_back(heard.msg());
        if (frame.key == kSyncChangePush) order.push_back("its coins");
        if (frame.key == kEscortRob.reply) order.push_back("the reply");
    }
    // The line that was waiting goes first, then the change and the reply at once, and the news
    // last because the rule asked for it to follow the reply.
    EXPECT_THAT(order, testing::ElementsAre("before", "its coins", "the reply", "a robbery"));
}

TEST_F(World, MailIsCappedWithTheOldestReadFirstAndNoUnreadPrizeLost) {
    server->inspect([&](Game& game) {
        WorldTables tables(game.realm().file);
        const auto mail = [](bool read, bool prize, const char* body) {
            return Mail{.roleId = 7, .read = read, .prize = prize, .body = body};
        };
        // Four letters into a box of three: the fourth pushes out "read", the only one then
        // present that has been read.
        for (const Mail& each : {mail(false, true, "prize"), mail(true, false, "read"), mail(false, false, "unread"),
                                 mail(true, true, "read prize")}) {
            EXPECT_EQ(tables.addMail(each, 3), WorldTables::Kept::Yes);
        }
        const auto bodies = [&] {
            std::vector<std::string> bodies;
            for (const Mail& each : tables.mailOf(7)) bodies.push_back(each.body);
            return bodies;
        };
        EXPECT_THAT(bodies(), testing::ElementsAre("prize", "unread", "read prize"));
        // "read prize" makes way here although "unread" is older: mail that was read goes first,
        // and a prize does not protect it.
        EXPECT_EQ(tables.addMail(mail(false, true, "second prize"), 3), WorldTables::Kept::Yes);
        EXPECT_THAT(bodies(), testing::ElementsAre("prize", "unread", "second prize"));
        // Nothing read is left, so the unread letter without a prize gives way.
        EXPECT_EQ(tables.addMail(mail(false, true, "third prize"), 3), WorldTables::Kept::Yes);
        EXPECT_THAT(bodies(), testing::ElementsAre("prize", "second prize", "third prize"));
        // Three unread prizes fill the box and none may be dropped, so the new letter is turned
        // away and the box stays as it was.
        EXPECT_EQ(tables.addMail(mail(false, false, "no room"), 3), WorldTables::Kept::Full);
        EXPECT_THAT(bodies(), testing::ElementsAre("prize", "second prize", "third prize"));
        // A letter is deleted by its id together with its owner; the right id under role 8 deletes
        // nothing.
        EXPECT_FALSE(tables.deleteMail(8, tables.mailOf(7).front().id)) << "another role's";
        EXPECT_TRUE(tables.deleteMail(7, tables.mailOf(7).front().id));
    });
}

TEST_F(World, ATimerFiresOnceAtItsTimeOrAtTheNextStartAfterIt) {
    auto visitors = enter(1);
    const int id = visitors[0]->id;
    const int before = money(id);
    visitors[0]->client.askAs(0, kEscortExit);
    // One second short of the minute that the rule sets; the next second reaches the due time
    // exactly, and that is enough for it to fire.
    server->advanceTime(59s);
    EXPECT_EQ(money(id), before);
    server->advanceTime(1s);
    EXPECT_EQ(money(id), before + 1);
    EXPECT_TRUE(visitors[0]->client.collect().find(kSyncChangePush)) << "its session hears of it";
    server->advanceTime(1h);
    EXPECT_EQ(money(id), before + 1);

    // Overdue while the server was down.
    visitors.clear();
    // The same number means the same account and name, so this is the same role on a new
    // connection.
    Visitor again(*server, 0);
    again.client.askAs(0, kEscortExit);
    // The clock stood at 1h 1min when the timer was set, which makes it due at 1h 2min. A start at
    // 2h finds it overdue.
    restartAt(2h);
    EXPECT_EQ(money(id), before + 2);
    // Another start on the same save pays nothing more, so the fired timer was removed from the
    // save too.
    restartAt(3h);
    EXPECT_EQ(money(id), before + 2);

    // One whose role is not there is dropped at the start, which goes on.
    server->inspect([&](Game& game) {
        WorldTables(game.realm().file)
            .addTimer({.due = game.realm().calendar.now(), .kind = TimerKind::EscortEnds, .subject = 999'999});
        // Committed here so that the timer is in the save before the server is taken down.
        ASSERT_NE(game.realm().file.commit(), SaveFile::Outcome::Failed);
    });
    restartAt(4h);
    server->inspect([&](Game& game) {
        EXPECT_THAT(WorldTables(game.realm().file).timersOf(TimerKind::EscortEnds, 999'999), testing::IsEmpty());
    });
    EXPECT_EQ(money(id), before + 2);
}

/// Runs `act` in a child process, which the gate may kill; true when the child was killed.
bool killedWhile(const std::function<void()>& act) {
    // A fork carries over only the calling thread, so callers take their own server down first and
    // `act` starts one inside the child.
    const pid_t child = ::fork();
    if (child == 0) {
        act();
        // Leaves without returning into the test, which would otherwise run on in both processes.
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Two ends are expected: killed by a signal, or done with status 0. Status 1, from a server
    // that could not start, fails the test and returns false, which ends the caller's loop.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    return WIFSIGNALED(status);
}

TEST_F(World, ATwoRoleChangeKilledAtEachOfItsWritesLeavesBothOrNeither) {
    auto visitors = enter(2);
    const int robber = visitors[0]->id;
    const int robbed = visitors[1]->id;
    const int total = money(robber) + money(robbed);
    const int start = money(robber);
    visitors.clear();
    server.reset();

    bool killed = true;
    // Lets the child die at write 0, then 1, and so on, until a run has fewer writes than the gate
    // allows and survives. So the change is interrupted at each of its writes in turn.
    for (int writes = 0; killed; ++writes) {
        killed = killedWhile([&] {
            auto dying = startDyingAt(writes);
            Visitor thief(*dying, 0);
            thief.rob(robbed);
        });
        // This server runs without the gate and opens the save as the dead child left it.
        restart();
        // The save carries over from round to round, and a child killed after its commit has still
        // robbed. So the count is taken from the coins: 200 gained means two robberies and two
        // letters.
        const int robberies = (money(robber) - start) / kRobbery;
        EXPECT_EQ(money(robber) + money(robbed), total) << writes;
        server->inspect([&](Game& game) {
            EXPECT_THAT(WorldTables(game.realm().file).mailOf(robbed), testing::SizeIs(robberies)) << writes;
        });
        // Down again before the next fork, whose child opens the same save.
        server.reset();
        // Ends the loop should no run ever survive.
        ASSERT_LT(writes, 200);
    }
}

TEST_F(World, ALineIsKeptWithWhatItsRequestChangedOrNotAtAll) {
    auto visitors = enter(1);
    const int id = visitors[0]->id;
    const int start = money(id);
    visitors.clear();
    server.reset();
    const auto keptLines = [&] {
        std::size_t kept = 0;
        // `inspect` has run the function by the time it returns, so `kept` is set when it is read.
        server->inspect([&](Game& game) {
            kept = WorldTables(game.realm().file).latestLines(Channel::ofWorld(kFreshWorld), Call::kKeptLines).size();
        });
        return static_cast<int>(kept);
    };

    bool killed = true;
    for (int writes = 0; killed; ++writes) {
        killed = killedWhile([&] {
            auto dying = startDyingAt(writes);
            Visitor horn(*dying, 0);
            horn.say(kHorn, fmt::format("horn {}", writes));
        });
        restart();
        // A line costs one coin, so over all rounds the coins gone must equal the lines kept. A
        // coin without its line, or a line without its coin, breaks the equality.
        EXPECT_EQ(start - money(id), keptLines() * kHornPrice) << writes;
        server.reset();
        ASSERT_LT(writes, 200);
    }
    restart();
    // Without this the test would also pass if no horn were ever kept, as zero equals zero.
    EXPECT_GT(keptLines(), 0) << "the last run was not killed";
}

TEST_F(World, AnOverdueTimerKilledAsItFiresFiresOnceInTheEnd) {
    auto visitors = enter(1);
    const int id = visitors[0]->id;
    const int before = money(id);
    visitors[0]->client.askAs(0, kEscortExit);
    visitors.clear();
    server.reset();
    // The child does nothing but start the server: the timer, due after a minute, is overdue at 1h
    // and fires during the start. Each round tries again on what the one before left in the save.
    for (int writes = 0; killedWhile([&] { startDyingAt(writes, 1h); }); ++writes) {
        ASSERT_LT(writes, 100);
    }
    restartAt(2h);
    // The last child survived, so the timer had fired before this start. One coin in all shows
    // that neither the killed runs nor this start paid twice.
    EXPECT_EQ(money(id), before + 1);
}

TEST_F(World, AWorldsFirstRoleBringsServerPlayersWithRealTeamsRanksAndAnswersThatTheSeedRepeats) {
    EXPECT_THAT(server->serverPlayers(), testing::IsEmpty()) << "a world without roles has none";
    const auto checkTheTeams = [&](const std::vector<int>& players) {
        ASSERT_EQ(players.size(), std::size_t{kServerPlayersPerWorld});
        server->inspect([&](Game& game) {
            WorldTables tables(game.realm().file);
            // Up to ten places are asked for and just these players come back, in the same order,
            // so no one else has a rank yet.
            EXPECT_EQ(tables.ranks(kFreshWorld, 1, 10), players) << "they stand in the arena";
            for (const int id : players) {
                const Role& role = *game.realm().file.role(id);
                EXPECT_GE(role.snapshot().level(), 8);
                const auto& slots = role.snapshot().formations(0).petid();
                // A slot without a pet holds no positive id, so only positive ones are counted.
                EXPECT_GE(std::ranges::count_if(slots, [](int pet) { return pet > 0; }), 2) << "pets stand in its team";
                EXPECT_GT(role.snapshot().equips_size(), 0) << "the hero wears gear";
            }
        });
    };

    // Each takes its turns on the world's clock; what it does on them follows the seed.
    const auto playAWhile = [&] {
        // The first role to enter brings the server's players; until then there are none to check.
        Visitor visitor(*server, 0);
        visitor.client.collect();
        const std::vector<int> players = server->serverPlayers();
        checkTheTeams(players);
        // A failed assertion in `checkTheTeams` leaves only that lambda, so the empty case is
        // caught here before `front()`.
        if (players.empty()) return std::vector<std::string>{};
        visitor.say(players.front(), "hello");
        std::vector<std::string> seen = visitor.lines();
        server->advanceTime(41min);
        server->inspect([&](Game& game) {
            for (const int id : players) {
                const Role& role = *game.realm().file.role(id);
                // Turns and coins sum up what each player did, in a form that the two runs can
                // compare.
                seen.push_back(fmt::format("{} took {} turns and has {} coins", role.snapshot().name(),
                                           role.server_player().turns(), role.snapshot().money()));
                EXPECT_GE(role.server_player().turns(), 1) << id;
            }
        });
        return seen;
    };
    const std::vector<std::string> first = playAWhile();
    // One line of chat, the answer to "hello", and then one summary for each server player.
    ASSERT_EQ(first.size(), 1u + kServerPlayersPerWorld);
    EXPECT_THAT(first.front(), testing::StartsWith(std::string(kServerPlayerNames[0]) + ": ")) << "its answer";

    server.reset();
    // With the save gone, the next start makes a new world instead of going on with the old one.
    // The server is taken down first, as it works in this folder.
    std::filesystem::remove_all(folder.path());
    restart();
    EXPECT_EQ(playAWhile(), first) << "the same seed, the same world";
}

TEST_F(World, TheVeteransWorldsServerPlayersAreOfManyLevelsAndPowers) {
    WireClient elder(*server, 1);
    const int veteranLevel = enterWorld(elder, "elder", "Elder", kVeteranWorld).level();
    // Sets count distinct values, and being sorted they have the weakest player's level first and
    // the strongest one's last.
    std::set<int> levels;
    std::set<int> powers;
    const std::vector<int> players = server->serverPlayers();
    server->inspect([&](Game& game) {
        for (const int id : players) {
            const Snapshot& role = game.realm().file.role(id)->snapshot();
            EXPECT_LE(role.level(), kHeroLevelCap);
            levels.insert(role.level());
            powers.insert(teamPower(role));
        }
    });
    EXPECT_GE(levels.size(), 3u) << "a veteran meets weaker and stronger players";
    EXPECT_LT(*levels.begin(), veteranLevel);
    EXPECT_GT(*levels.rbegin(), veteranLevel);
    EXPECT_GE(powers.size(), 3u);
}

}  // namespace
}  // namespace qan::test
