/*
 * Sends notices, dialogs, charge results and chat lines to a headless client and compares what it
 * shows, in order. Every test starts with a logged-in player. The client records toasts, dialogs,
 * marquees and watched events as lines of text, and takeShown hands them over and clears them.
 * Because notices wait for one another, tests step time forward before expecting the next. A
 * request bound to kSerial shows whether a push also fails what the player was waiting for.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "PBChat.pb.h"
#include "PBNotify.pb.h"
#include "PBTrade.pb.h"
#include "UI/QNSceneManager.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

class NoticeServices : public testing::Test {
protected:
    static constexpr int32_t kSerial = 7;

    NoticeServices() { receive(kPlayerLogin.reply, makePlayer()); }

    void awaitReply() {
        // A failed request calls back with a null result, which is how the two words are told
        // apart.
        const auto note = [this](Ref* result) { m_client.shown.add(result ? "replied" : "failed"); };
        QNSegmentDispatchCenter::sharedInstance().bindSegmentEvent(kSerial, {note});
    }

    HeadlessClient m_client;
};

TEST_F(NoticeServices, ANoticeIsShownByItsTypeAndLength) {
    // An info of ten characters is still a toast and one of eleven opens a dialog. An empty
    // message shows nothing and asks for no sound.
    const std::tuple<NotifyType, std::string, Lines> cases[] = {
        {NOTIFY_INFO, "1234567890", {"toast: 1234567890"}},
        {NOTIFY_INFO, "12345678901", {"Notify.Info: 12345678901"}},
        {NOTIFY_WARNING, "Oh", {"Notify.Warn: Oh"}},
        {NOTIFY_ERROR, "Oh", {"Notify.Error: Oh"}},
        {NOTIFY_RELOGIN, "", {}},
    };
    for (const auto& [type, message, expected] : cases) {
        MsgNotify notice;
        notice.set_type(type);
        notice.set_msg(message);
        // The flag outlives a round, so without this reset the empty notice would seem to have set
        // it.
        playerData().setPlayObtainSound(false);
        receive(kNotifyPush, notice);
        EXPECT_EQ(m_client.takeShown(), expected);
        EXPECT_EQ(playerData().getPlayObtainSound(), !message.empty());
        stepSeconds(2);  // A toast floats away before the next notice shows.
    }
}

TEST_F(NoticeServices, AFloodOfNoticesIsShownOneAtATimeAndOnlyTheLatestWait) {
    constexpr int kNotices = 1'000;
    for (int count = 0; count < kNotices; ++count) {
        MsgNotify notice;
        notice.set_type(count % 2 ? NOTIFY_WARNING : NOTIFY_INFO);
        notice.set_msg(fmt::format("Notice number {}", count));
        receive(kNotifyPush, notice);
    }
    EXPECT_THAT(m_client.takeShown(), ElementsAre("Notify.Info: Notice number 0"));
    // Each frame, the next shows once the last has gone.
    EXPECT_THAT(m_client.takeShown(), testing::SizeIs(1));

    stepFrames(100);
    const Lines rest = m_client.takeShown();
    // Fewer than 50 of the waiting notices ever show, so old ones were dropped, while the newest,
    // 999, is kept and comes last.
    EXPECT_THAT(rest, testing::SizeIs(testing::Lt(50)));
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.back(), fmt::format("Notify.Warn: Notice number {}", kNotices - 1));

    // Lines take their turns too, and the queue works again once it has emptied.
    for (const char* line : {"One", "Two"}) {
        MsgNotify notice;
        notice.set_type(NOTIFY_INFO);
        notice.set_msg(line);
        receive(kNotifyPush, notice);
    }
    // Three letters are short enough for a toast, and the second waits until the first has gone.
    EXPECT_THAT(m_client.takeShown(), ElementsAre("toast: One"));
    stepSeconds(2);
    EXPECT_THAT(m_client.takeShown(), ElementsAre("toast: Two"));
}

TEST_F(NoticeServices, ADialogLiftsTheOverlayAndMayFailItsRequest) {
    using namespace std::string_literals;
    // Type, then the text "Oh" and the serial, then `cancelLast`.
    const std::string rest = "\x12\x02Oh\x28\x07";
    // Types 0 and 9 both end as toasts. The request fails when cancelLast is set or the type is 4.
    // A dialog without text shows nothing but still lifts the overlay. The s suffix keeps the zero
    // byte from ending the literal.
    const std::pair<std::string, Lines> cases[] = {
        {"\x08\0"s + rest, {"toast: Oh"}},
        {"\x08\x09" + rest, {"toast: Oh"}},
        {"\x08\x01" + rest + "\x30\x01", {"failed", "Notify.Warn: Oh"}},
        {"\x08\x02" + rest, {"Notify.Error: Oh"}},
        {"\x08\x02", {}},
        {"\x08\x04" + rest, {"failed", "confirm: Oh"}},
    };
    for (const auto& [payload, expected] : cases) {
        // Binding the same serial again replaces the request left over from the last round, so the
        // third case reports one failure, not three.
        awaitReply();
        sceneManager().showNetworkLoading();
        receiveBytes(kDialogPush, payload);
        EXPECT_EQ(m_client.takeShown(), expected);
        EXPECT_FALSE(m_client.isLoading());
        stepSeconds(2);
    }

    // This answers the confirmation left open by the last case, so that case must stay last. The
    // function is still locked, and the answer gives only a hint.
    m_client.answer(HeadlessClient::Answer::Ok);
    EXPECT_THAT(m_client.takeShown(), ElementsAre("toast: " + text("Common.FuncTip", "after stage 1-2")));
    // With the function open, the same answer leads to the page.
    playerData().mutableSnapshot()->mutable_openfunction()->add_functionid(kFunctionVip);
    receiveBytes(kDialogPush, "\x08\x04" + rest);
    m_client.answer(HeadlessClient::Answer::Ok);
    EXPECT_THAT(m_client.takeShown(), ElementsAre("confirm: Oh", "VIP page"));
}

TEST_F(NoticeServices, LackOfDiamondsLeadsToACharge) {
    awaitReply();
    // The push carries the serial, so the waiting request fails before the question appears.
    receiveBytes(kNotEnoughDiamondPush, "", false, kSerial);
    m_client.answer(HeadlessClient::Answer::Ok);
    EXPECT_THAT(m_client.takeShown(), ElementsAre("failed", "confirm: " + text("Notify.NoDiamondWarning"),
                                                  "toast: " + text("Common.FuncTip", "after stage 1-2")));

    // Clears earlier calls, so the check below sees only those of the charge.
    m_client.javaCalls.take();
    MsgChargeResultNotify result;
    result.set_orderid("A1");
    result.set_chargeamount(60);
    result.set_msg("Declined");
    receive(kChargeResultPush, result);
    // The first push left the result unset, which reads as false and shows the message as a
    // warning. Only this one reaches Java.
    result.set_result(true);
    receive(kChargeResultPush, result);
    EXPECT_THAT(m_client.takeShown(), ElementsAre("Notify.Warn: Declined", text("Common.ChargeSucessTitle") + ": " +
                                                                               text("Common.ChargeSucess", 60)));
    EXPECT_THAT(m_client.javaCalls.take(), ElementsAre("onChargeSuccess A1"));
}

TEST_F(NoticeServices, AChatLineGoesWhereItsChannelSays) {
    m_client.watch(kUIMessageChanged);
    QNChatLog& chat = playerData().chatLog();
    // What the chat shows once the line's turn has come.
    const auto shownLine = [&chat]() -> std::string {
        chat.showNext();
        const QNChatLine* line = chat.latest();
        if (!line) return "";
        return fmt::format("{} {}{}>{}#{}: {}", line->channel, line->mine ? "mine " : "", line->name, line->receiver,
                           line->playerId, line->text);
    };
    // Each case gives the pushed channel, what shows at once, and the line the chat then holds. "4
    // Bo>Ann#5: Hi" means chat channel 4, from Bo to Ann, player id 5. For channel -1 the id is
    // taken from infoid, 8. The two cases without a line come first, while the chat is still
    // empty.
    const std::tuple<int, Lines, std::string> cases[] = {
        {-13, {kUIMessageChanged}, ""},       {-12, {kUIMessageChanged, "marquee: Hi"}, ""},
        {-11, {}, "4 Bo>Ann#5: Hi"},          {-9, {"marquee: Hi"}, "4 Bo>Ann#5: Hi"},
        {-7, {"marquee: Hi"}, "9 Bo>#0: Hi"}, {-6, {}, "4 Bo>#0: Hi"},
        {-3, {}, "4 Bo>Ann#5: Hi"},           {-1, {}, "8 Bo>#8: Hi"},
    };
    for (const auto& [channel, expected, line] : cases) {
        MsgChatPush push;
        push.set_dest(channel);
        push.set_src(5);
        push.set_srcname("Bo");
        push.set_destname("Ann");
        push.set_infoid(8);
        push.set_msg("Hi");
        receive(kChatPush, push);
        EXPECT_EQ(m_client.takeShown(), expected) << channel;
        EXPECT_EQ(shownLine(), line) << channel;
    }
    // Channel -12 raises the same event, but only -13 is kept as a message.
    EXPECT_THAT(playerData().getMessages(), ElementsAre(testing::Property(&MsgChatPush::dest, -13)));
    // Six pushes gave a line, yet the two lists hold 3 + 5 = 8, so some lines stand in both.
    EXPECT_EQ(chat.list(kChatPrivate).size(), 3U);
    EXPECT_EQ(chat.list(kChatWorld).size(), 5U);
}

}  // namespace
}  // namespace qan::test
