/*
 * Checks how chat lines get from receive into the lists. World and guild lines wait in a queue
 * until showNext takes the oldest, while private and system lines are shown at once. The world
 * list gathers lines of the other channels too, and the queue and the lists drop their oldest
 * lines when they are full.
 */
#include "Data/QNChatLog.h"

#include <gmock/gmock.h>

#include <string>

#include "core/Clock.h"

namespace qan::test {
namespace {

QNChatLine line(int channel, int number) {
    return {.channel = channel, .name = "Bo", .text = std::to_string(number)};
}

TEST(QNChatLog, ListsAndTheQueueKeepOnlyTheirLatestLines) {
    QNChatLog chat;
    for (int number = 1; number <= 45; ++number) chat.receive(line(kChatWorld, number));
    EXPECT_EQ(chat.waiting(), QNChatLog::kWaitingLines);
    EXPECT_TRUE(chat.list(kChatWorld).empty());
    ASSERT_TRUE(chat.showNext());
    // Of 45 lines the last 30 wait, so 1 to 15 are gone and 16 comes first.
    EXPECT_EQ(chat.latest()->text, "16");

    for (int number = 1; number <= 25; ++number) chat.receive(line(kChatPrivate, number));
    EXPECT_EQ(chat.list(kChatPrivate).size(), QNChatLog::kListLines);
    EXPECT_EQ(chat.list(kChatPrivate).front().text, "6");
    EXPECT_EQ(chat.list(kChatWorld).front().text, "6");
    // One world line and 25 private ones have been shown so far.
    EXPECT_EQ(chat.latest()->serial, 26U);

    // showNext returns false once the queue is empty.
    while (chat.showNext()) {
    }
    EXPECT_EQ(chat.latest()->text, "45");
    EXPECT_EQ(chat.list(kChatPrivate).size(), QNChatLog::kListLines);
    EXPECT_EQ(chat.list(kChatWorld).size(), QNChatLog::kListLines);
}

TEST(QNChatLog, PrivateAndSystemLinesSkipTheQueue) {
    QNChatLog chat;
    chat.receive(line(kChatWorld, 1));
    chat.receive(line(kChatSystem, 2));
    chat.receive(line(kChatGuild, 3));
    EXPECT_EQ(chat.latest()->text, "2");
    chat.showNext();
    chat.showNext();
    EXPECT_EQ(chat.list(kChatWorld).size(), 3U);
    EXPECT_EQ(chat.list(kChatGuild).size(), 1U);
    EXPECT_EQ(chat.list(kChatSystem).size(), 1U);
}

TEST(QNChatLog, ALineKeepsTheTimeThatItWasShown) {
    Clock& clock = Clock::sharedInstance();
    clock.freeze(1000);
    QNChatLog chat;
    chat.receive(line(kChatWorld, 1));
    chat.receive(line(kChatPrivate, 2));
    clock.advance(30);
    chat.showNext();
    clock.advance(600);
    // A list built again later tells the same times: the private line's arrival, and the world line's turn.
    ASSERT_EQ(chat.list(kChatWorld).size(), 2U);
    EXPECT_EQ(chat.list(kChatWorld)[0].shownAt, 1000);
    EXPECT_EQ(chat.list(kChatWorld)[1].shownAt, 1030);
    EXPECT_EQ(chat.list(kChatPrivate).front().shownAt, 1000);
}

}  // namespace
}  // namespace qan::test
