// The chat controller, between the real link and a panel of the test's own.

#include "Chat/ChatController.h"
#include "PBChat.pb.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

struct NotingPanel : ChatPanel {
    void setMsessage(const ChatContent& line, bool mine) override {
        lines.push_back(
            fmt::format("{} {}{} #{}: {}", line.channel, mine ? "to " : "", line.name, line.playerId, line.text));
    }
    void insertChat(const std::string& text) override { input += text; }
    bool isShowMain() const override { return true; }
    bool isShowSend() const override { return true; }

    std::vector<std::string> lines;
    std::string input;
};

class Chat : public Journey {
protected:
    void SetUp() override {
        launchBlankScreen();
        logInDirectly(*this);
    }

    void push(int destination, const std::string& sender, const std::string& receiver = "") {
        MsgChatPush line;
        line.set_dest(destination);
        line.set_srcname(sender);
        line.set_destname(receiver);
        line.set_infoid(42);
        line.set_msg("Hi");
        server().push(kChatPush, line);
        step(3);
    }
};

TEST_F(Chat, LinesAndLinksReachThePanelWhileThereIsOne) {
    ChatController& chat = ChatController::getInstance();
    RefPtr<NotingPanel> panel = create<NotingPanel>();
    chat.setPanel(panel);
    push(MSG_TYPE_WORLD, "Bob");
    push(MSG_TYPE_SYSTEM, "");
    push(MSG_TYPE_PRIVATE_LINE, "Bob", "Ann");
    push(MSG_TYPE_PRIVATE_LINE, "Ann", "Bob");
    chat.receiveMsg(MSG_TYPE_GUILD, "Cy", "Ho", 0, false);
    chat.receiveMsg(-4, "Cy", "Ho", 0, false);
    EXPECT_THAT(panel->lines, ElementsAre("8 Bob #42: Hi", "9  #0: Hi", "4 Bob #0: Hi", "4 to Bob #0: Hi",
                                          "3 Cy #0: Ho", "-4 Cy #0: Ho"));

    chat.insertObj(7, ChatLinkKind::Item, 107, 12);
    chat.insertObj(7, ChatLinkKind::Pet, 4, 3, 15);
    EXPECT_EQ(panel->input, "<#0,107,12,7><#1,4,3,7,15>");
    EXPECT_TRUE(chat.IsShowMain() && chat.IsShowSend());

    panel = nullptr;
    push(MSG_TYPE_WORLD, "Bob");
    chat.insertChat("lost");
    EXPECT_FALSE(chat.IsShowMain() || chat.IsShowSend());
}

TEST_F(Chat, LinesAreSentUnderTheirWireCodes) {
    const ChatController& chat = ChatController::getInstance();
    chat.sendMsg(kChatWorld, "a");
    chat.sendMsg(kChatPrivate, "b");
    chat.sendMsg(5, "c");
    chat.sendMsg_Private("Bob", "d");
    waitForReplies();

    std::vector<std::string> sent;
    for (const auto& request : server().requests(kSendChat)) {
        MsgChatRequest line;
        ASSERT_TRUE(line.ParseFromString(request.payload));
        sent.push_back(fmt::format("{} {}: {}", line.dstid(), line.dstname(), line.msg()));
    }
    EXPECT_THAT(sent, ElementsAre("-1 : a", "-6 : b", "5 : c", "-8 Bob: d"));
}

}  // namespace
}  // namespace qan::test
