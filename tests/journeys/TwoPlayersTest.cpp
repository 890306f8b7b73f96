// Two clients on one local server: the game, and a bare client of another player. What one says reaches the other by
// the link, through the world's own path for lines, under a chat rule of the test's own until the game has its own.

#include "Chat/ChatController.h"
#include "PBChat.pb.h"
#include "PBPlayer.pb.h"
#include "game/Call.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"
#include "support/WireClient.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

void sayInTheWorld(server::Call& call, const MsgChatRequest& request) {
    server::Player player = call.player();
    MsgChatPush line;
    line.set_src(player.snapshot().id());
    line.set_srcname(player.snapshot().name());
    line.set_dest(MSG_TYPE_WORLD);
    line.set_msg(request.msg());
    line.set_infoid(player.snapshot().id());
    call.say(server::Channel::ofWorld(call.session().world), line);
}

struct NotingPanel : ChatPanel {
    void setMsessage(const ChatContent& line, bool mine) override {
        lines.push_back(fmt::format("{} {}{}: {}", line.channel, mine ? "to " : "", line.name, line.text));
    }
    void insertChat(const std::string&) override {}
    bool isShowMain() const override { return true; }
    bool isShowSend() const override { return false; }

    std::vector<std::string> lines;
};

std::vector<std::string> linesIn(const Answers& answers) {
    std::vector<std::string> lines;
    for (const server::Response& frame : answers.frames) {
        MsgChatPush line;
        if (frame.key == kChatPush && line.ParseFromString(frame.payload)) {
            lines.push_back(line.srcname() + ": " + line.msg());
        }
    }
    return lines;
}

class TwoPlayers : public Journey {
protected:
    void SetUp() override {
        launchBlankScreen();
        server().addRules([](server::RuleTable& rules) { rules.add(kSendChat, sayInTheWorld); });
        logInDirectly(*this);
    }
};

TEST_F(TwoPlayers, WhatOneSaysInTheWorldReachesTheOther) {
    ChatController& chat = ChatController::getInstance();
    RefPtr<NotingPanel> panel = create<NotingPanel>();
    chat.setPanel(panel);
    WireClient bob(server(), 2);
    enterWorld(bob, "bob", "Bob", server::kFreshWorld);

    bob.askAs(0, kSendChat, [] {
        MsgChatRequest line;
        line.set_dstid(MSG_TYPE_WORLD);
        line.set_msg("Hello from Bob");
        return line.SerializeAsString();
    }());
    waitUntil([&] { return !panel->lines.empty(); });
    EXPECT_THAT(panel->lines, ElementsAre("8 Bob: Hello from Bob"));

    chat.sendMsg(kChatWorld, "Hello, Bob");
    waitForReplies();
    step(3);
    EXPECT_THAT(linesIn(bob.collect()), testing::Contains(testing::EndsWith(": Hello, Bob")));
    EXPECT_THAT(panel->lines, ElementsAre("8 Bob: Hello from Bob", testing::EndsWith(": Hello, Bob")))
        << "the game hears its own line too";
    chat.setPanel(nullptr);
}

}  // namespace
}  // namespace qan::test
