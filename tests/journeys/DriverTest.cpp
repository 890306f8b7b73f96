// Every other journey trusts the driver: that it reaches only what a player can, and that the wire never races the
// clock.

#include <gtest/gtest-spi.h>

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Net/NetSettings.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "Net/XSocketThread.h"
#include "PBPlayer.pb.h"
#include "core/Clock.h"
#include "game/Call.h"
#include "game/Player.h"
#include "game/WorldTables.h"
#include "input/Acceleration.h"
#include "io/HttpClient.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/RawText.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"
#include "widgets/ScrollView.h"

namespace qan::test {
namespace {

using namespace std::chrono_literals;

// Buttons made by addButton write their names into clicks when tapped, so a test learns which one
// a touch reached. framesForARequest measures a request in frames, which is game time and not real
// time.
class Driver : public Journey {
protected:
    Button* addButton(Node& parent, const std::string& title, Vec2 position, const std::string& name) {
        auto* button = parent.addChild(create<Button>("ui_button1_nor.png"));
        button->setTitle(title);
        button->setPosition(position);
        button->onTap([this, name] { clicks.push_back(name); });
        return button;
    }

    /// Sends a request that the server refuses, and counts the frames until the link is done with it.
    int framesForARequest() {
        QNSegment request = QNSegmentDispatchCenter::sharedInstance().makeSegment(kSignin);
        XSocketThread& link = XSocketThread::getInst();
        link.sendInNewThread(std::move(request));
        int frames = 0;
        // step() runs a frame, so this ends when the reply or the link's own timeout comes. The
        // loop has no other bound.
        for (; link.isBusy(); ++frames) step();
        return frames;
    }

    std::vector<std::string> clicks;
};

TEST_F(Driver, ReachesOnlyWhatThePlayerSees) {
    Scene& stage = launchBare();
    addButton(stage, "Hidden", {300, 300}, "hidden")->setVisible(false);
    addButton(stage, "Outside", {-300, 300}, "outside");
    addButton(stage, "Covered", {600, 300}, "covered");
    addButton(stage, "Cover", {600, 300}, "cover");

    EXPECT_THROW(tap("Hidden"), DriverError);
    EXPECT_THROW(tap("Outside"), DriverError);
    EXPECT_THROW(type("nowhere"), DriverError);
    // Both buttons stand at the same point and "Cover" was added later, so it lies on top. The
    // driver touches the place of "Covered", as a finger would, and the upper button takes the
    // tap.
    tap("Covered");
    EXPECT_THAT(clicks, testing::ElementsAre("cover"));
}

TEST_F(Driver, TellsAlikeThingsApart) {
    Scene& stage = launchBare();
    // Rows are added in the order 2, 1, 3 but stand at y 300, 400 and 200. Below, nth(0) lands on
    // day 1, the row with the highest y, and not on the one added first.
    for (const int day : {2, 1, 3}) {
        Node* row = stage.addChild(create<Node>(), 0, day);
        row->setPosition({300, 500 - 100 * day});
        row->addChild(create<TextLabel>("Day " + std::to_string(day), 22.0f));
        addButton(*row, "Get", {200, 0}, std::to_string(day));
    }

    tap(Target("Get").beside("Day 2"));
    tap(ofClass<Button>().within(tagged(3)));
    tap(Target("Get").nth(0));
    EXPECT_THAT(clicks, testing::ElementsAre("2", "3", "1"));
    EXPECT_EQ(textOf(tagged(1)), "Day 1 Get");
    EXPECT_EQ(count(containing("Day")), 3);
}

TEST_F(Driver, ADragStopsWhereAFlickCoastsOn) {
    auto* list = launchBare().addChild(create<ScrollView>(Size(300, 300)));
    list->setContentSize({300, 3000});
    list->scrollToStart();
    // At its start the list shows the content from y 2700 to 3000, so a button at 2620 is out of
    // sight. The drag of 140 brings the range from 2560 to 2860 into view, and the button with it.
    addButton(*list->container(), "Further down", {150, 2620}, "row");
    EXPECT_FALSE(sees("Further down"));

    const auto distanceCoasted = [&] {
        const float from = list->container()->position().y;
        wait(1);
        return list->container()->position().y - from;
    };
    drag(list, {0, 140});
    EXPECT_NEAR(distanceCoasted(), 0, 1);
    hold("Further down", 1);
    EXPECT_THAT(clicks, testing::ElementsAre("row"));
    flick(list, {0, 140});
    EXPECT_GT(distanceCoasted(), 50);
}

TEST_F(Driver, AShakeSwingsBothWays) {
    std::vector<double> swings;
    launchBare().observeWhileOnStage<Acceleration>(kAccelerationEvent,
                                                   [&](auto* sample) { swings.push_back(sample->x); });
    shake(1);
    EXPECT_THAT(swings, testing::AllOf(testing::Contains(testing::Gt(1)), testing::Contains(testing::Lt(-1))));
}

TEST_F(Driver, AReplyTakesTheSameGameTimeHoweverSlowTheWire) {
    launchBare();
    framesForARequest();  // The first also connects.
    const int usual = framesForARequest();
    server().setDelay(150ms);
    server().splitWrites(3);
    // The count must not change by a single frame, although replies now leave later and in pieces:
    // the driver has to let the wire finish before it moves the game on.
    EXPECT_EQ(framesForARequest(), usual);

    bool fetched = false;
    HttpClient::sharedInstance().get(NetSettings::sharedInstance().reachabilityUrl, [&](auto&) { fetched = true; });
    step();
    EXPECT_TRUE(fetched);
}

TEST_F(Driver, TimeRunsOnWhenNoReplyWillCome) {
    const std::function<void()> troubles[] = {[this] { server().dropConnections(); },
                                              [this] { server().setSilent(true); }};
    for (const auto& cause : troubles) {
        launchBare();
        framesForARequest();
        cause();
        // Frames times kFrame gives game seconds, which must reach the whole request timeout. The
        // request before the trouble has already connected the link, so the trouble strikes a link
        // in use.
        EXPECT_NEAR(framesForARequest() * kFrame, kRequestTimeout, 0.1);
        quit();
    }
    // The clock keeps counting over quit() and a new launch, so it shows both timeouts, with a
    // second's room for the other frames.
    EXPECT_NEAR(Clock::sharedInstance().unixSeconds() - kStartTime, 2 * kRequestTimeout, 1);

    launchBare();
    server().setReachable(false);
    EXPECT_EQ(framesForARequest(), 1);
}

TEST_F(Driver, WhatTheServersClockBringsIsHeardInTheFrameThatBringsIt) {
    arriveAsVeteran(*this);
    // The link's thread may or may not have read a push by the end of its frame: many rounds show a late one.
    for (int round = 0; round < 20; ++round) {
        // A point of mana spent, and its refill due within the second.
        ASSERT_TRUE(server().withCall([](server::Call& call) {
            const int roleId = call.player().snapshot().id();
            call.setTimer(server::TimerKind::EnergyRefills, call.now() + 1, roleId, call.player().role().world());
            return call.player().spend(server::Purse::Aule, 1);
        }));
        waitForReplies();
        const int before = server().snapshot().aule();
        ASSERT_EQ(playerData().snapshot().aule(), before);
        for (int frame = 0; frame < 90 && server().snapshot().aule() == before; ++frame) {
            step();
            // Compared after each step and not just at the end, so a push that is heard one frame
            // late fails here. The refill returns the point spent, so the next round begins from
            // the same amount.
            ASSERT_EQ(playerData().snapshot().aule(), server().snapshot().aule()) << "round " << round;
        }
        ASSERT_EQ(server().snapshot().aule(), before + 1);
    }
}

TEST_F(Driver, AScreenshotFailsOnTextNotMeantForPlayers) {
    for (const char* raw : {"Shop.Title", "ui_star.png", "Costs {0}", "Level %d", "%02d:00", "Hi %player", "${name}"}) {
        EXPECT_TRUE(looksRaw(raw)) << raw;
    }
    // These come close to raw text without being it: "Lv.Max" has a dot between words like
    // "Shop.Title", and "100%" has a percent sign that starts no placeholder.
    for (const char* fine : {"Lv.Max", "Lv.12", "+5% speed", "Wait...Go!", "Done. Next", "1.5K", "100%"}) {
        EXPECT_FALSE(looksRaw(fine)) << fine;
    }
    launchBare().addChild(create<TextLabel>("Shop.Title", 22.0f))->setPosition({300, 300});
    // The macro catches the failure that screenshot() reports and asks that it name the text, so
    // it does not count against this test.
    EXPECT_NONFATAL_FAILURE(screenshot("failed/raw-text"), "Shop.Title");
}

}  // namespace
}  // namespace qan::test
