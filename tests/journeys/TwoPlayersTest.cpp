// Two players on one local server: the game, and another player's bare client from another address. What one says in
// the world reaches the other by the link: the game's chat shows the other's line, and the other hears the game's.

#include <fmt/format.h>

#include "Data/QNChatLog.h"
#include "Data/QNDataManager.h"
#include "PBChat.pb.h"
#include "PBPlayer.pb.h"
#include "game/Call.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/OtherPlayer.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

/// Until the chat's own rule speaks to the world, this one takes a world line along the world's path.
void sayInTheWorld(server::Call& call, const MsgChatRequest& request) {
    const MsgPlayerLoginResponse& sender = call.player().snapshot();
    MsgChatPush line;
    line.set_src(sender.id());
    line.set_srcname(sender.name());
    line.set_dest(MSG_TYPE_WORLD);
    line.set_msg(request.msg());
    line.set_infoid(sender.id());
    line.set_infolevel(sender.level());
    call.say(server::Channel::ofWorld(call.session().world), line);
}

/// Whether the game's chat shows a world line of the sender saying the words. Other lines, the server's players' among
/// them, may come between, and take the strip's place.
bool showsWorldLine(const std::string& sender, const std::string& words) {
    return std::ranges::any_of(playerData().chatLog().list(kChatWorld),
                               [&](const QNChatLine& line) { return line.name == sender && line.text == words; });
}

class TwoPlayers : public Journey {};
AT_EVERY_SIZE(TwoPlayers);

TEST_P(TwoPlayers, WhatOneSaysInTheWorldReachesTheOther) {
    arriveAsVeteran(*this);
    server().addRules([](server::RuleTable& rules) { rules.add(kSendChat, sayInTheWorld); });
    OtherPlayer bob(server(), "Bob");
    ASSERT_TRUE(bob.isIn());
    const std::string me = playerData().snapshot().name();

    EXPECT_EQ(bob.say(MSG_TYPE_WORLD, "Anyone for the tower?"), "");
    waitUntil([] { return showsWorldLine("Bob", "Anyone for the tower?"); });
    screenshot("two_players_strip");

    tap(named("m_ShowBtn"));
    tap(named("m_Edit"));
    type("Count me in");
    tap(named("send"));
    waitForReplies();
    waitUntil([&] { return showsWorldLine(me, "Count me in"); });
    std::vector<std::string> heard = bob.lines();
    std::erase_if(heard,
                  [&](const std::string& line) { return !line.starts_with("Bob: ") && !line.starts_with(me + ": "); });
    EXPECT_THAT(heard, ElementsAre("Bob: Anyone for the tower?", me + ": Count me in"))
        << "each line reaches the other once, in order";
    screenshot("two_players_chat");
    tap(named("close"));
}

}  // namespace
}  // namespace qan::test
