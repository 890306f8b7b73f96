// Chat and mail on the world: lines to every role on and between two roles, the server's players talking and
// answering, and mail kept in the world's table, carried over from the roles of earlier saves.

#include <fmt/format.h>

#include <set>

#include "PBChat.pb.h"
#include "PBNotify.pb.h"
#include "PBPlayer.pb.h"
#include "game/Call.h"
#include "game/Game.h"
#include "game/ServerPlayers.h"
#include "rules/Mail.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;

std::vector<MsgChatPush> linesIn(const Answers& answers) {
    std::vector<MsgChatPush> lines;
    for (const Response& frame : answers.frames) {
        MsgChatPush line;
        if (frame.key == kChatPush && line.ParseFromString(frame.payload)) lines.push_back(line);
    }
    return lines;
}

/// "sender>receiver: text", the receiver's id standing in for the channel of a private line.
std::vector<std::string> said(const Answers& answers) {
    std::vector<std::string> lines;
    for (const MsgChatPush& line : linesIn(answers)) {
        if (line.dest() == MSG_TYPE_MAIL) continue;
        lines.push_back(fmt::format("{}>{}: {}", line.srcname(),
                                    line.dest() == MSG_TYPE_WORLD ? "world" : line.destname(), line.msg()));
    }
    return lines;
}

Answers say(WireClient& client, std::int32_t destination, const std::string& text, const std::string& to = "") {
    MsgChatRequest line;
    line.set_dstid(destination);
    line.set_dstname(to);
    line.set_msg(text);
    return client.askAs(0, kSendChat, line.SerializeAsString());
}

std::string noticeIn(const Answers& answers) {
    MsgNotify notice;
    const Response* frame = answers.find(kNotifyPush);
    return frame && notice.ParseFromString(frame->payload) ? notice.msg() : "";
}

class ChatRules : public RulesFixture {
protected:
    ChatRules() {
        play();
        ann = hero();
    }

    /// A second player on a connection of its own.
    std::unique_ptr<WireClient> enterAsBo() {
        auto other = std::make_unique<WireClient>(*server, 2);
        bo = enterWorld(*other, "bo", "Bo", kFreshWorld);
        other->collect();
        client->collect();
        return other;
    }

    Snapshot ann;
    Snapshot bo;
};

TEST_F(ChatRules, WorldLinesReachEveryoneOnAndPrivateLinesTheirTwoRoles) {
    const auto other = enterAsBo();
    const Answers sent = say(*client, MSG_TYPE_WORLD, "Hello all");
    EXPECT_THAT(said(sent), testing::ElementsAre("Ann>world: Hello all"));
    EXPECT_THAT(said(other->collect()), testing::ElementsAre("Ann>world: Hello all"));

    const Answers whispered = say(*client, MSG_TYPE_PRIVATE_LINE, "Just you", "Bo");
    ASSERT_THAT(linesIn(whispered), testing::SizeIs(1));
    const MsgChatPush mine = linesIn(whispered)[0];
    EXPECT_EQ(mine.dest(), bo.id());
    EXPECT_EQ(mine.destname(), "Bo");
    EXPECT_EQ(mine.src(), ann.id());
    const Answers heard = other->collect();
    ASSERT_THAT(linesIn(heard), testing::SizeIs(1));
    EXPECT_EQ(linesIn(heard)[0].SerializeAsString(), mine.SerializeAsString());

    // No one of that name is on: nothing goes anywhere, and the sender is told.
    for (const char* nobody : {"Nobody", ""}) {
        const Answers lost = say(*client, MSG_TYPE_PRIVATE_LINE, "Anyone?", nobody);
        EXPECT_THAT(said(lost), testing::IsEmpty()) << nobody;
        EXPECT_THAT(said(other->collect()), testing::IsEmpty()) << nobody;
    }
    EXPECT_EQ(noticeIn(say(*client, MSG_TYPE_PRIVATE_LINE, "Anyone?", "Nobody")), "That player is not on.");

    // The world's limits hold for the chat: a line of 101 characters, and a third line in one second.
    EXPECT_EQ(noticeIn(say(*client, MSG_TYPE_WORLD, std::string(101, 'a'))), "A line may hold at most 100 characters.");
    wait(std::chrono::seconds(1));
    say(*client, MSG_TYPE_WORLD, "one");
    say(*client, MSG_TYPE_WORLD, "two");
    EXPECT_EQ(noticeIn(say(*client, MSG_TYPE_WORLD, "three")), "Not so fast: at most 2 lines a second.");
    EXPECT_THAT(said(other->collect()), testing::ElementsAre("Ann>world: one", "Ann>world: two"));
}

TEST_F(ChatRules, TheServersPlayersTalkInTheWorldAndAnswerInPrivate) {
    const std::string rowan = kServerPlayerNames[0];
    const Answers asked = say(*client, MSG_TYPE_PRIVATE_LINE, "Hi there", rowan);
    EXPECT_THAT(said(asked),
                testing::ElementsAre("Ann>" + rowan + ": Hi there", testing::StartsWith(rowan + ">Ann: ")));
    ASSERT_THAT(linesIn(asked), testing::SizeIs(2));
    const MsgChatPush answer = linesIn(asked)[1];
    EXPECT_EQ(answer.srcname(), rowan);
    EXPECT_EQ(answer.dest(), hero().id());
    EXPECT_TRUE(server->withCall([&](Call& call) { return call.isServerPlayer(answer.src()); }));

    // Over a day of turns each of them speaks in the world, and a player who comes on later finds the latest lines.
    std::set<std::string> speakers;
    for (int hour = 0; hour < 24; ++hour) {
        for (const MsgChatPush& line : linesIn(wait(std::chrono::hours(1)))) {
            if (line.dest() == MSG_TYPE_WORLD) speakers.insert(line.srcname());
        }
    }
    EXPECT_EQ(speakers, std::set<std::string>(kServerPlayerNames.begin(), kServerPlayerNames.end()));
    const auto other = std::make_unique<WireClient>(*server, 2);
    enterWorld(*other, "bo", "Bo", kFreshWorld);
    wait(std::chrono::seconds(1));
    int kept = 0;
    server->inspect([&](Game& game) {
        kept = static_cast<int>(WorldTables(game.realm().file).latestLines(Channel::ofWorld(kFreshWorld), 100).size());
    });
    EXPECT_GT(kept, 0);
}

TEST_F(ChatRules, MailIsTheWorldsAndCarriesOverFromTheRole) {
    // A role of an earlier save keeps its mail in itself.
    change([](Player& player) {
        MailState& mail = *player.role().mutable_mail();
        MsgChatPush& notice = *mail.add_mails();
        notice.set_msg("A notice");
        notice.set_mailid(-1);
        MsgChatPush& letter = *mail.add_mails();
        letter.set_msg("A letter");
        letter.set_mailid(1);
        MailPrize& prize = *mail.add_prizes();
        prize.set_title("Coins");
        prize.set_money(300);
    });
    ASSERT_TRUE(server->withCall(
        [](Call& call) { return sendMailPrize(call, call.session().roleId, "Diamonds", "For you", 0, 20); }));
    reconnect();
    const Answers arrival = play();
    std::vector<std::pair<std::string, bool>> mails;
    for (const MsgChatPush& line : linesIn(arrival)) {
        if (line.dest() == MSG_TYPE_MAIL) mails.emplace_back(line.msg(), line.mailid() > 0);
    }
    EXPECT_THAT(mails, testing::ElementsAre(std::pair("A notice", false), std::pair("A letter", true)));
    const auto prizes = arrival.get<SyncPrizeListPush>(kPrizeListPush);
    ASSERT_EQ(prizes.prizelist_size(), 2);
    EXPECT_EQ(prizes.prizelist(0).title(), "Coins");
    EXPECT_FALSE(server->withCall([](Call& call) { return call.player().role().has_mail(); }));

    // Neither the notice nor a prize can be deleted; the letter can, once.
    for (const MsgChatPush& line : linesIn(arrival)) {
        MsgDeleteMailRequest request;
        request.set_mailid(std::abs(line.mailid()));
        client->askAs(0, kDeleteMail, request.SerializeAsString());
    }
    std::vector<std::string> left;
    server->inspect([&](Game& game) {
        for (const Mail& mail : WorldTables(game.realm().file).mailOf(ann.id())) left.push_back(mail.body);
    });
    EXPECT_EQ(left.size(), 3U);

    // Prizes are taken by their place in the list as it stands.
    const int coins = hero().money();
    MsgPlayerPrizeGetRequest take;
    take.set_prizeidx(1);
    const Answers diamonds = client->ask(kPlayerPrizeGet, take);
    EXPECT_EQ(diamonds.replyTo(kPlayerPrizeGet).msg(), "Diamonds");
    EXPECT_EQ(diamonds.get<SyncPrizeListPush>(kPrizeListPush).prizelist_size(), 1);
    take.set_prizeidx(0);
    EXPECT_EQ(client->ask(kPlayerPrizeGet, take).replyTo(kPlayerPrizeGet).msg(), "Coins");
    EXPECT_EQ(hero().money(), coins + 300);
    EXPECT_EQ(noticeIn(client->ask(kPlayerPrizeGet, take)), "This prize has already been taken.");

    // A second login brings the same mail again, read now.
    reconnect();
    EXPECT_THAT(said(play()), testing::IsEmpty());
    server->inspect([&](Game& game) {
        for (const Mail& mail : WorldTables(game.realm().file).mailOf(ann.id())) EXPECT_TRUE(mail.read);
    });
}

}  // namespace
}  // namespace qan::test
