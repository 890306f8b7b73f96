// Two players on one local server: the game, and another player's bare client from another address. What one says in
// the world reaches the other by the link: the game's chat shows the other's line, and the other hears the game's.

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "PBChat.pb.h"
#include "PBPlayer.pb.h"
#include "Text/TextViewFT.h"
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

/// A row of a chat line whose text begins with the words.
Target chatRowSaying(const std::string& words) {
    return {"a chat row saying \"" + words + '"', [words](Node& node) {
                const auto* row = dynamic_cast<const TextViewFT*>(&node);
                return row && row->GetText().starts_with(words);
            }};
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
    waitFor(chatRowSaying("Anyone for the tower?"));
    EXPECT_TRUE(sees(chatRowSaying("Bob")));
    screenshot("two_players_strip");

    tap(named("m_ShowBtn"));
    tap(named("m_Edit"));
    type("Count me in");
    tap(named("send"));
    waitForReplies();
    waitFor(chatRowSaying("Count me in"));
    EXPECT_THAT(bob.lines(), ElementsAre("Bob: Anyone for the tower?", me + ": Count me in"))
        << "each line reaches the other once, in order";
    screenshot("two_players_chat");
    tap(named("close"));
}

}  // namespace
}  // namespace qan::test
