// The rewards for the first seven days.

#include <set>

#include "Data/QNDataManager.h"
#include "LoginDays/QNLoginDaysCell.h"
#include "LoginDays/QNLoginDaysLayer.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "PBCampaign.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/QNDetail.h"
#include "UI/Qan/QNThingSlot.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "support/Arrival.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"
#include "widgets/TableView.h"

namespace qan::test {
namespace {

using testing::HasSubstr;

// Steps for the seven days' board: letting days pass on the server, opening the board from the
// menu, finding a day on the strip, and reading what a prize slot tells. Claims are checked by the
// requests that were sent.
class LoginDays : public Journey {
protected:
    // Days pass one at a time, each with its own heartbeat. A new role starts on day 1, so
    // playOnFor(5) brings it to day 6.
    void playOnFor(int days) {
        for (int passed = 0; passed < days; ++passed) {
            server().advanceTime(std::chrono::days(1));
            wait(11);  // The server counts the day at the next heartbeat.
        }
    }

    void openBoard() {
        tap(named("menu_loginPrize"));
        waitFor<TableView>();
        wait(0.5f);
    }

    /// Counted from 1.
    static Target day(int number) {
        // The number is captured by value, as the target is used after this call has returned.
        return {fmt::format("day {}", number), [number](Node& node) {
                    const auto* cell =
                        dynamic_cast<QNLoginDaysCell*>(&node) ? dynamic_cast<TableCell*>(node.parent()) : nullptr;
                    // Table cells count from 0, so day 3 is the cell with index 2. A day's node
                    // whose parent is no table cell does not match.
                    return cell && cell->index() == number - 1;
                }};
    }

    // Read from the requests and not from the board, so a tap that sends nothing leaves no entry
    // here.
    std::vector<int> claimedDays() {
        return sentFields<protocol::MsgCampaignAwardRequest>(kCampaignAward, &protocol::MsgCampaignAwardRequest::index);
    }

    std::string detailOfSlot(int slot) {
        // The slots carry tags from 20 on, so slot 2 is tag 22. A slot that opens no detail gives
        // an empty string; an open one is read before the corner tap closes it.
        tap(tagged(20 + slot).within(board()));
        const std::string words = sees(ofClass<QNDetail>()) ? textOf(ofClass<QNDetail>()) : "";
        tapAt({10, 10});
        return words;
    }

    bool showsPicture(const std::string& member, const std::string& picture) {
        // A sprite made just for this compares the frames themselves, so the size or place of the
        // shown one plays no part.
        return find<Sprite>(named(member))->frame() == create<Sprite>(picture)->frame();
    }

    static Target board() { return ofClass<QNLoginDaysLayer>(); }
    static Target getButton() { return named("m_btnGetPrize"); }
};
AT_EVERY_SIZE(LoginDays);

TEST_P(LoginDays, TheDayThatIsShownIsTheOneClaimed) {
    arriveAsNewRole(*this);
    playOnFor(5);
    openBoard();
    EXPECT_TRUE(sees(day(6)));
    EXPECT_THAT(detailOfSlot(0), HasSubstr("Inkling"));
    EXPECT_TRUE(showsPicture("m_spPetShow", "LoginDays_pelliwan.png"));

    const TableView& strip = waitFor<TableView>();
    // Presses a paging button and returns where the strip has come to rest. The offset falls as
    // the strip moves on, from 0 at the first days to -520 at the last.
    const auto turn = [&](const char* button) {
        tap(named(button));
        wait(0.3f);
        return strip.contentOffset().x;
    };
    EXPECT_EQ(turn("onPreClick"), 0);
    tap(day(3));
    // Day 3 lies before the current day 6, so its button offers a late claim, while day 6 has the
    // plain one.
    EXPECT_EQ(textOf(getButton()), "Claim late");
    EXPECT_EQ(turn("onNextClick"), -520);
    // A second press at the end must leave the strip where it is.
    EXPECT_EQ(turn("onNextClick"), -520);
    const auto money = playerData().snapshot().money();
    tap(getButton());
    waitForText("Claimed");
    EXPECT_EQ(playerData().snapshot().money(), money + 10000);

    // Only a tap chooses a day: a drag along the strip leaves the one chosen before.
    drag(day(6), {120, 0});
    wait(0.5f);
    EXPECT_EQ(textOf(getButton()), "Claimed");
    tap(day(6));
    EXPECT_EQ(textOf(getButton()), "Claim");
    tap(getButton());
    waitForText("Claimed");
    EXPECT_TRUE(sees(named("m_spGot").within(day(6))));
    EXPECT_FALSE(sees(named("m_spGot").within(day(5))));
    wait(3);
    screenshot("login-days-later");
    EXPECT_LE(Director::sharedInstance().renderer().statistics().drawCalls, 30);

    // Day 6 is already claimed and day 7 has not come yet. Neither tap may send a request, which
    // is why the list below holds 3 and 6 alone.
    tap(getButton());
    turn("onNextClick");
    tap(day(7));
    tap(getButton());
    waitForReplies();
    EXPECT_THAT(claimedDays(), testing::ElementsAre(3, 6));
    tap(named("onCloseClick").within(board()));
    EXPECT_FALSE(sees(board()));
}

TEST_F(LoginDays, TheBoardThatGreetsThePlayerClosesAfterOneClaim) {
    arriveAsNewRole(*this);
    const int pets = playerData().snapshot().petdata_size();
    playOnFor(1);
    // The board opens by itself after the next login, so no step here opens it from the menu. One
    // day has passed, which makes day 2 the one on offer; its prize is a pet, hence one pet more.
    relaunch();
    reachTitle(*this);
    tap("Play");
    tap(getButton());
    waitUntilGone(board());
    EXPECT_THAT(claimedDays(), testing::ElementsAre(2));
    EXPECT_EQ(playerData().snapshot().petdata_size(), pets + 1);
}

TEST_F(LoginDays, EachPrizeIsDescribed) {
    arriveAsNewRole(*this);
    openBoard();
    EXPECT_TRUE(showsPicture("m_spPetShow", "LoginDays_pelliwan1.png"));
    // Pairs of slot and the count written on it; slot 3 is empty on this day and opens no detail
    // either.
    const std::pair<int, const char*> counts[] = {{0, "50"}, {1, "2000"}, {2, "2"}, {3, ""}};
    for (const auto& [slot, count] : counts) EXPECT_EQ(textOf(tagged(20 + slot).within(board())), count) << slot;
    screenshot("login-days");
    EXPECT_EQ(detailOfSlot(0), "50 Diamonds");
    EXPECT_THAT(detailOfSlot(2), HasSubstr(staticData().selectItemData(1)->desc()));
    EXPECT_EQ(detailOfSlot(3), "");
    // Days 2, 4 and 6 share one card picture, so they give one kind of pet; day 6 is looked at in another journey.
    std::set<int> pets;
    for (const int number : {2, 4}) {
        tap(day(number));
        const Thing& first = find<QNThingSlot>(tagged(20).within(board()))->thing();
        EXPECT_EQ(first.kind, ThingKind::Pet) << "day " << number;
        pets.insert(first.id);
    }
    EXPECT_EQ(pets.size(), 1u);
    // The loop has left the board on day 4, so these details are of that day's prizes.
    EXPECT_THAT(detailOfSlot(0), HasSubstr("Inkling"));
    EXPECT_THAT(detailOfSlot(2), HasSubstr(staticData().selectFateData(505)->desc()));
    // Tapped again because detailOfSlot closes what it opens; this time the detail stays up for
    // the picture.
    tap(tagged(22).within(board()));
    screenshot("login-days-detail");
    const auto marked = [this](int slot) { return find<QNThingSlot>(tagged(20 + slot).within(board()))->isSelected(); };
    EXPECT_TRUE(marked(2));
    EXPECT_FALSE(marked(0)) << "the prize tapped before has lost its mark";
    tapAt({10, 10});
    tap(day(2));
    EXPECT_FALSE(marked(2)) << "another day's prizes start unmarked";
}

TEST_F(LoginDays, TheBoardOutlastsRefusals) {
    arriveAsNewRole(*this);
    // With its opening refused the board still comes up, and its buttons must bear taps without
    // sending a claim.
    server().refuseNext(kCampaignOpen);
    tap(named("menu_loginPrize"));
    waitForReplies();
    tap(getButton());
    tap(named("onNextClick").within(board()));
    tap(named("onCloseClick").within(board()));
    EXPECT_THAT(claimedDays(), testing::IsEmpty());

    openBoard();
    // The refused claim must leave the day claimable: once the notice is dismissed, the same
    // button goes through.
    server().refuseNextWithNotice("Not now.", kCampaignAward);
    tap(getButton());
    tap("OK");
    tap(getButton());
    waitForText("Claimed");
}

}  // namespace
}  // namespace qan::test
