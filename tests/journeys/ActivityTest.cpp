// The activity board of the menu: the escort's cover page, and gift codes taken and refused.

#include "Activity/QNActivityLayer.h"
#include "Activity/QNCodeCCB.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "PBActivity.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNLeftTabCell.h"
#include "Widgets/VQXDialog.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;

class Activity : public Journey {
protected:
    QNActivityLayer& openBoard() {
        tap(named("menu_activity"));
        QNActivityLayer& board = waitFor<QNActivityLayer>();
        wait(0.5f);
        return board;
    }

    void sendCode(const std::string& code) {
        tap(ofClass<EditBox>());
        type(code);
        tap(named("ok"));
        waitForReplies();
    }

    std::vector<std::string> codesSent() {
        return sentFields<MsgExchangeCodeRequest>(kExchangeCode, &MsgExchangeCodeRequest::code);
    }

    void closeDialog() {
        tapAt(waitFor<VQXDialog>().confirmButton()->worldBox().center());
        wait(0.5f);
    }
};
AT_EVERY_SIZE(Activity);

TEST_P(Activity, ACodeIsTakenOnceAndRefusedAfterwardsOrWhenItIsTooLongOrEmpty) {
    arriveAsVeteran(*this);
    QNActivityLayer& board = openBoard();
    ASSERT_EQ(board.pages().pageCount(), 2) << "the escort's cover first";
    screenshot("activity_escort");

    tap(board.tabs().tabButton(1));
    wait(0.5f);
    auto* page = board.pages().getTabView<QNCodeCCB>(1);
    ASSERT_TRUE(page);
    EXPECT_EQ(textOf(named("m_PlayerName")), playerData().snapshot().name());
    screenshot("activity_code");

    // Nothing typed: the page says what a code is, and sends nothing.
    tap(named("ok"));
    waitForText(text("Main.CodeErr"));
    EXPECT_TRUE(codesSent().empty());

    const int diamonds = playerData().snapshot().diamond();
    sendCode("GODDESS");
    waitForText("The code gives you 50 diamonds.");
    screenshot("activity_code_taken");
    closeDialog();
    EXPECT_EQ(playerData().snapshot().diamond(), diamonds + 50) << "by the server's push";

    sendCode("");  // the box still holds it
    waitForText("You have used this code already.");
    closeDialog();

    // The box takes eight letters, and eight ASCII letters go; the server does not know them.
    page->editBox()->setText("");
    sendCode("NOSUCHCODE");
    waitForText("That code is not valid.");
    wait(0.5f);  // as the player reads it, popped in
    screenshot("activity_code_refused");
    closeDialog();
    EXPECT_EQ(codesSent(), (std::vector<std::string>{"GODDESS", "GODDESS", "NOSUCHCO"}));

    // Three letters of three bytes each are more than a code holds, though the box takes them.
    page->editBox()->setText("");
    tap(ofClass<EditBox>());
    type("\u5b9d\u77f3\u7801");
    tap(named("ok"));
    waitForText(text("Main.CodeErr"));
    EXPECT_EQ(codesSent().size(), 3u);
    EXPECT_EQ(playerData().snapshot().diamond(), diamonds + 50);
}

TEST_P(Activity, WithTheEscortClosedTheBoardHoldsOnlyTheCodes) {
    arriveAsNewRole(*this);
    QNActivityLayer& board = openBoard();
    EXPECT_EQ(board.pages().pageCount(), 1);
    EXPECT_EQ(count(named("m_CodeBack")), 1);
    screenshot("activity_code_only");
}

}  // namespace
}  // namespace qan::test
