// The town's chat and mail, played by taps and typing against the local server.

#include "Chat/ChatLine.h"
#include "Chat/QNChat.h"
#include "Data/QNDataManager.h"
#include "PBChat.pb.h"
#include "PBPlayer.pb.h"
#include "support/Arrival.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using namespace protocol;

class Chat : public Journey {
protected:
    QNChat& chat() { return waitFor<QNChat>(); }

    void push(int destination, const std::string& sender, const std::string& words, const std::string& receiver = "") {
        MsgChatPush line;
        line.set_dest(destination);
        line.set_src(77);
        line.set_srcname(sender);
        line.set_destname(receiver);
        line.set_infoid(77);
        line.set_msg(words);
        server().push(kChatPush, line);
    }

    const QNChatLog& log() { return playerData().chatLog(); }

    void send(const std::string& words) {
        tap(named("m_Edit"));
        type(words);
        tap(named("send"));
        waitForReplies();
        wait(1.2f);
    }
};
AT_EVERY_SIZE(Chat);

TEST_P(Chat, OpensSendsToTheWorldAndWhispersByTheNameMenu) {
    arriveAsVeteran(*this);
    push(MSG_TYPE_SYSTEM, "", "The raid opens at eight.");
    waitUntil([this] { return log().latest() != nullptr; });
    wait(0.2f);
    screenshot("chat_bar");

    tap(named("m_ShowBtn"));
    EXPECT_TRUE(chat().isShowMain());
    send("Hello town <#-1,3> \xE4\xBD\xA0\xE5\xA5\xBD <#-1,12>");
    ASSERT_NE(log().latest(), nullptr);
    EXPECT_EQ(log().latest()->channel, kChatWorld);
    EXPECT_EQ(log().latest()->name, playerData().snapshot().name());

    // Another player speaks; a tap on the name whispers to them.
    push(MSG_TYPE_WORLD, "Mira", "Anyone up for the tower? <#-1,7>");
    wait(1.2f);
    screenshot("chat_world");
    tap(named("name:Mira"));
    tap(named("Chat.SubPrivate"));
    EXPECT_EQ(chat().input().text(), "/Mira ");
    EXPECT_EQ(chat().shownChannel(), kChatPrivate);
    type("Count me in! \xE6\x88\x91\xE6\x9D\xA5\xE4\xBA\x86 <#-1,1>");
    tap(named("send"));
    waitForReplies();
    wait(0.3f);
    const QNChatLine* whisper = log().latest();
    ASSERT_NE(whisper, nullptr);
    EXPECT_TRUE(whisper->mine);
    EXPECT_EQ(whisper->receiver, "Mira");
    EXPECT_EQ(chat().input().text(), "/Mira ");
    screenshot("chat_private");

    tap(named("m_Tab4"));
    screenshot("chat_system");
    tap(named("close"));
    EXPECT_FALSE(chat().isShowMain());
}

}  // namespace
}  // namespace qan::test
