#include "Data/QNDataManager.h"
#include "Login/QNLoginScene.h"
#include "Notice/QNNoticeBoardCCB.h"
#include "PBPlayer.pb.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

class FirstLaunch : public Journey {};
AT_EVERY_SIZE(FirstLaunch);

TEST_P(FirstLaunch, MakesARoleAndComesBackAsIt) {
    launch();
    waitForText("Checking the game data");
    screenshot("update");
    placeOf(containing("Welcome to Qan!"));
    screenshot("notice");
    reachTitle(*this);
    screenshot("title");

    tap("Play");
    placeOf("The Bold");
    screenshot("role_boy");
    tap(named("onServerClick"));
    screenshot("servers");
    tap("All");
    screenshot("servers_all");
    tap(named("onCloseClick"));
    tap(named("m_btnGender"));
    waitForReplies();
    const std::string name = GetParam().width == 960 ? "Ann" : "小明同学你好";
    typeRoleName(*this, name);
    screenshot("role_girl");
    tap("Begin");
    watchFirstBattles(*this);
    waitForTown(*this);
    EXPECT_EQ(server().snapshot().name(), name);
    EXPECT_EQ(server().snapshot().gender(), protocol::GENDER_FEMALE);

    comeBack(*this);
    EXPECT_EQ(playerData().snapshot().name(), name);
}

class Entry : public Journey {};

TEST_F(Entry, ArrivesAsAVeteran) {
    arriveAsVeteran(*this);
    EXPECT_GT(playerData().snapshot().level(), 10);
}

}  // namespace
}  // namespace qan::test
