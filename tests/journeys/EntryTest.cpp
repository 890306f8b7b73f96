// From the title into the game.

#include "Bridges/JavaClasses.h"
#include "Data/QNDataManager.h"
#include "DesktopDevice.h"
#include "Localize/Text.h"
#include "Login/QNLoginScene.h"
#include "Login/QNLoginTest.h"
#include "Notice/QNNoticeBoardCCB.h"
#include "PBAccountCenter.pb.h"
#include "PBPlayer.pb.h"
#include "Settings/QNSettingManager.h"
#include "UI/QNSceneManager.h"
#include "audio/Audio.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"
#include "support/OtherPlayer.h"
#include "text/Label.h"
#include "text/Utf8.h"

namespace qan::test {
namespace {

using server::Conditions;
using server::kFreshWorld;
using server::kVeteranWorld;
using testing::ElementsAre;

// Adds nothing to Journey, but gives the suite its own name for AT_EVERY_SIZE to run it under,
// with the window size in GetParam().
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
    EXPECT_LE(Director::sharedInstance().renderer().statistics().drawCalls, 30);

    tap("Play");
    placeOf("The Bold");
    screenshot("role_boy");
    tap(named("onServerClick"));
    screenshot("servers");
    tap("All");
    screenshot("servers_all");
    tap(named("onCloseClick"));
    // The new role starts as a boy, so this one tap is why the server must hold a female role at
    // the end. The wait lets the name drawn for her arrive before another is typed over it.
    tap(named("m_btnGender"));
    waitForReplies();
    // One size types plain letters and the others six Chinese characters, which take 18 bytes in
    // UTF-8. Six is also the most that the field keeps, so the name coming back whole shows that
    // characters are counted and not bytes.
    const std::string name = GetParam().width == 960 ? "Ann" : "小明同学你好";
    typeRoleName(*this, name);
    screenshot("role_girl");
    tap("Begin");
    tap("Tap to continue");
    watchBattle(*this);
    watchBattle(*this);
    waitForTown(*this);
    wait(1);
    screenshot("first_arrival");
    EXPECT_EQ(server().snapshot().name(), name);
    EXPECT_EQ(server().snapshot().gender(), protocol::GENDER_FEMALE);

    comeBack(*this);
    EXPECT_EQ(playerData().snapshot().name(), name);
}

class Entry : public Journey {
protected:
    void launchToTitle() {
        launch();
        reachTitle(*this);
    }
    // Needs an account without a role: with one, Play leads on into the town and "Begin" does not
    // come.
    void launchToRolePanel() {
        launchToTitle();
        tap("Play");
        waitFor("Begin");
    }
    /// For an account that has a role in the fresh world.
    void launchToTitleWithRole() {
        server().changeConditions([](Conditions& conditions) { conditions.readyRole = {.name = kHeroName}; });
        launchToTitle();
    }

    // The loading state has to be over by the time the message can be read, so it is checked
    // between the message's coming and the tap that closes it.
    void dismiss(const std::string& words) {
        waitForText(words);
        EXPECT_FALSE(runningScreen()->getInLoading());
        tap(text("Common.Confirm"));
    }
    void tapAndWait(const Target& target) {
        tap(target);
        waitForReplies();
    }

    std::string typedName() const { return find<EditBox>()->text(); }
    // Counts what has reached the server, so a zero shows that a step was stopped before its
    // request went out.
    std::size_t asked(const Command& command) { return server().requests(command).size(); }
    static int world() { return dataManager().login().getCurrentServerModule(); }
};

TEST_F(Entry, SwitchesSoundsOnTheTitle) {
    launchToTitle();
    EXPECT_FALSE(sees(named("m_menuBgm")));
    tap(named("onSettingClick"));
    tap(named("m_menuEffect"));
    tap(named("m_menuBgm"));
    // An empty name means that no music plays. Music is switched back on below while the effects
    // stay off, so after the relaunch the effects switch is the one that shows whether a setting
    // was kept.
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), "");
    tap(named("m_menuBgm"));
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), "sound/login.mp3");
    screenshot("title_menu");
    tap(named("onAboutClick"));
    screenshot("title_about");
    dismiss("Thank you for playing");

    relaunch();
    EXPECT_FALSE(QNSettingManager::sharedInstance().getIsEftMEnable());
}

TEST_F(Entry, ScrollsALongNoticeAndDoesWithoutOne) {
    // Forty line breaks make 41 lines, more than the board shows at once, so there is something to
    // scroll.
    server().web().setNotice("First" + std::string(40, '\n') + "Last");
    launch();
    placeOf(named("m_content"));
    const Rect area = waitFor(named("m_content")).worldBox();
    const Node& notice = waitFor(containing("First"));
    EXPECT_NEAR(notice.worldBox().maxY(), area.maxY(), 1);
    drag(area.center(), area.center() + Vec2(0, 150));
    // The notice is a reference to the live node and the area a copy, so this compares the new
    // place with the old frame. A drag of 150 need move it by just over 100.
    EXPECT_GT(notice.worldBox().maxY(), area.maxY() + 100);

    // A notice of a mebibyte is cut short, so that the game does not spend minutes laying it out.
    server().web().setNotice("Fair " + std::string(1 << 20, 'x'));
    relaunch();
    std::vector<std::string> texts;
    // The function calls itself for the children, which a plain lambda held in auto could not do
    // by name, hence std::function. The labels are gathered so that a whole text can be compared,
    // with its exact length.
    const std::function<void(const Node&)> read = [&](const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->text());
        for (const auto& child : node.children()) read(*child);
    };
    read(waitFor<QNNoticeBoardCCB>());
    // "Fair " has 5 characters and 4995 more make 5000, after which the ellipsis stands for the
    // rest.
    EXPECT_THAT(texts, testing::Contains("Fair " + std::string(4995, 'x') + "…"));

    // The notice is no condition for playing: when its page answers with an error, the title must
    // still come and Play must still lead to the role panel.
    server().web().setFault(server::WebPage::Notice, server::WebFault::Error);
    relaunch();
    waitFor("Play");
    waitForReplies();
    tap("Play");
    waitFor("Begin");
}

TEST_F(Entry, KeepsADrawnNameForEachGenderUntilOneIsTyped) {
    launchToRolePanel();
    const Vec2 figures = windowSize().center();
    EXPECT_NE(typedName(), "");
    tapAndWait(named("m_btnDice"));
    const std::string boy = typedName();
    tapAt(figures);
    waitForReplies();
    const std::string girl = typedName();
    EXPECT_NE(girl, boy);

    tapAt(figures);
    EXPECT_EQ(typedName(), boy);
    // A tap near the bottom, 250 to the left of the centre, is beside the figures and must not
    // switch the gender.
    tapAt({figures.x - 250, 50});
    EXPECT_EQ(typedName(), boy);
    tap(named("m_btnGender"));
    EXPECT_EQ(typedName(), girl);
    // Going back to a gender that already has a name asks the server for nothing, so the dice and
    // the switches together cost two draws.
    EXPECT_EQ(asked(kRandomName), 2u);

    typeRoleName(*this, "Maximilian");
    tap(named("m_btnGender"));
    // Of the ten letters typed the field keeps six. Unlike a drawn name, a typed one also stays
    // when the gender changes.
    EXPECT_EQ(typedName(), "Maximi");

    // One tap on Play is enough after going back, and the panel is as it was left.
    tap(named("onBackClick"));
    tap("Play");
    waitFor("The Bold");
}

// The role panel's refusals are pictures a player meets, so they are played at every size.
class RolePanel : public Entry {};
AT_EVERY_SIZE(RolePanel);

TEST_P(RolePanel, StaysOnItUntilARoleIsMade) {
    launchToRolePanel();
    typeRoleName(*this, "");
    tap("Begin");
    dismiss(text("Login.NoName"));
    EXPECT_EQ(asked(kCreatePlayer), 0u);

    typeRoleName(*this, " ");
    tap("Begin");
    dismiss("Please choose a name");

    // A name that another role of the world has is refused, and the dice still roll another.
    const OtherPlayer bob(server(), "Bob", kFreshWorld);
    // If Bob were not in, his name would be free, and the refusal waited for below would not come.
    ASSERT_TRUE(bob.isIn());
    typeRoleName(*this, "Bob");
    tap("Begin");
    waitForText("This name is taken");
    screenshot("role_name_taken");
    dismiss("This name is taken");
    tapAndWait(named("m_btnDice"));
    EXPECT_NE(typedName(), "");
    EXPECT_NE(typedName(), "Bob");

    typeRoleName(*this, "Ann");
    // This refuses one request and no more, so a later tap on Begin with the same name can make
    // the role.
    server().refuseNext(kCreatePlayer);
    tap("Begin");
    dismiss(text("Login.CreateFailed"));

    // The role is made, but its login fails: it is still new when that succeeds.
    std::vector<int> kinds;
    // Stands in for the Java method and keeps its first argument. The journeys expect 1 for a role
    // just made and 2 for one that was there before, told once, when the player gets in.
    device().define(
        kSdkClass, "setGameInfo",
        [&](int kind, const std::string&, int, const std::string&, int, int, int) { kinds.push_back(kind); });
    server().refuseNext(kPlayerLogin);
    tap("Begin");
    dismiss(text("Login.Failed"));
    tap("Play");
    watchFirstBattles(*this);
    waitForTown(*this);
    EXPECT_THAT(kinds, ElementsAre(1));
}

TEST_F(Entry, ReturnsToTheTitleFromEveryFailedStep) {
    launchToTitleWithRole();
    std::vector<int> kinds;
    device().define(
        kSdkClass, "setGameInfo",
        [&](int kind, const std::string&, int, const std::string&, int, int, int) { kinds.push_back(kind); });
    // The steps stand in the order in which a login takes them. Each fails twice, first without
    // words and then with the server's own, and the next tap on Play without a relaunch shows that
    // the title is usable again.
    for (const Key step :
         std::initializer_list<Key>{kAccountLogin, kServerList, kLoginGame, kPlayerLogin, kLevelList}) {
        // The plus signs turn the two parts of the command into int, so that a byte-sized type
        // prints as a number and not as a character.
        SCOPED_TRACE(testing::Message() << +step.main << ',' << +step.sub);
        server().refuseNext(step);
        tap("Play");
        dismiss(text("Login.Failed"));

        server().refuseNextWithNotice("Not just now.", step);
        tap("Play");
        dismiss("Not just now.");
    }

    server().setReachable(false);
    tap("Play");
    waitForText(text("Common.RequestTimeOutWarning"));
    // The server must be back before Confirm is tapped, because Confirm itself tries again: the
    // town is reached without another tap on Play.
    server().setReachable(true);
    tap(text("Common.Confirm"));
    waitForTown(*this);
    // Only the road that gets through tells the publisher, and of a role that was there before.
    EXPECT_THAT(kinds, ElementsAre(2));
}

TEST_F(Entry, SaysWhyALoginIsRefused) {
    launchToTitleWithRole();
    device().setLoginFails(true);
    tapAndWait("Play");
    // A login that fails on the device ends there, and the server is not asked for the account.
    EXPECT_EQ(asked(kAccountLogin), 0u);
    device().setLoginFails(false);

    server().changeConditions([](Conditions& conditions) { conditions.accountRefusal = "This account is locked."; });
    tap("Play");
    dismiss("This account is locked.");

    server().changeConditions([](Conditions& conditions) {
        // Conditions hold until they are changed, unlike refuseNext, so each refusal is lifted
        // before the next one is set. Otherwise the earlier step would go on hiding the later.
        conditions.accountRefusal.reset();
        conditions.listWorlds = false;
    });
    tap("Play");
    dismiss(text("Login.NoServer"));

    server().changeConditions([](Conditions& conditions) {
        conditions.listWorlds = true;
        conditions.gameRefusal = "This world is full.";
    });
    tap("Play");
    dismiss("This world is full.");
    // A world that refused the player is not remembered as the last one. It is stored once the
    // game login succeeds, as the end of this test shows.
    EXPECT_EQ(QNSettingManager::sharedInstance().getLastServer(), 0);

    server().changeConditions([](Conditions& conditions) { conditions.gameRefusal.reset(); });
    tap(named("m_btnRServer"));
    waitForTown(*this);
    EXPECT_EQ(QNSettingManager::sharedInstance().getLastServer(), kFreshWorld);
}

TEST_F(Entry, RemembersTheWorldOfAGameLoginThatItCannotRead) {
    launchToTitleWithRole();
    std::vector<std::string> tags;
    device().define(kUtilityClass, "setPushTag", [&](const std::string& tag) { tags.push_back(tag); });
    protocol::MsgLoginGameResponse unknown;
    unknown.set_code(7);
    // The reply parses, but its code is not one that the game accepts. The world is remembered and
    // tagged all the same, in contrast to a plain refusal, while the player login is not sent.
    server().answerNext({kLoginGame.reply, unknown.SerializeAsString()}, kLoginGame);
    tap("Play");
    dismiss(text("Login.Failed"));
    EXPECT_EQ(QNSettingManager::sharedInstance().getLastServer(), kFreshWorld);
    EXPECT_THAT(tags, testing::Contains("sid:" + std::to_string(kFreshWorld)));
    EXPECT_EQ(asked(kPlayerLogin), 0u);

    tap("Play");
    waitForTown(*this);
}

TEST_F(Entry, OffersOtherWorldsWhenTheUsualOneIsClosedOrGone) {
    // World 77 is not in the server's list, so Play has no usual world to enter and opens the list
    // instead, without a game login.
    server().changeConditions([](Conditions& conditions) { conditions.readyRole = {.world = 77, .name = kHeroName}; });
    launchToTitle();
    tap("Play");
    tap(named("onCloseClick").within(ofClass<QNServersCCB>()));
    EXPECT_EQ(asked(kLoginGame), 0u);

    server().changeConditions([](Conditions& conditions) {
        conditions.readyRole->world = kFreshWorld;
        conditions.closedWorlds[kFreshWorld] = "Back at noon.";
    });
    tap("Play");
    dismiss("Dawn Meadow : Back at noon.");
    screenshot("servers_closed");
    EXPECT_EQ(asked(kLoginGame), 0u);

    tap("Dawn Meadow (maintenance)");
    dismiss("Back at noon.");
    tap("All");
    tap("Elder Peaks");
    // The account's role is in the other world, so choosing this one leads to the role panel and
    // not to the town.
    waitFor("Begin");
    EXPECT_EQ(textOf(named("m_currServer")), "Elder Peaks");
    EXPECT_EQ(world(), kVeteranWorld);
}

TEST_F(Entry, LogsOutAndInAgain) {
    arriveAsVeteran(*this, Way::ByTheRoad);
    const int level = playerData().snapshot().level();
    EXPECT_GT(level, 10);
    wait(11);
    // Eleven seconds are enough for one heartbeat and too short for two. The same wait after the
    // logout must add none, which shows that the beat has stopped.
    EXPECT_EQ(asked(kHeartbeat), 1u);

    QNDataManager::logout();
    wait(11);
    EXPECT_EQ(asked(kHeartbeat), 1u);
    EXPECT_FALSE(playerData().hasSnapshot());
    EXPECT_FALSE(sees(ofClass<QNNoticeBoardCCB>()));
    playFromTitle(*this);
    EXPECT_EQ(playerData().snapshot().level(), level);
}

TEST_F(Entry, ChangesTheServerFromTheTown) {
    // Opens the login scene over the running game as a mere chooser of servers. The mode is set
    // before the list is requested, and after a second exactly one list must be open.
    const auto offerServers = [this] {
        auto* scene = create<QNLoginScene>();
        scene->setChangeServerOnly(true);
        scene->requestServerList();
        scene->hideAll();
        sceneManager().replaceLayer(scene);
        wait(1);
        EXPECT_EQ(count(ofClass<QNServersCCB>()), 1);
    };
    arriveAsVeteran(*this, Way::ByTheRoad);
    offerServers();
    tap(named("onCloseClick"));
    waitForTown(*this);
    // Closing the list goes back to the town on the login already held, so the count is still the
    // one from arriving.
    EXPECT_EQ(asked(kLoginGame), 1u);

    // With a role ready in the fresh world the change ends in the town. The name and level 1 then
    // show that the veteran's data has been replaced.
    server().changeConditions([](Conditions& conditions) { conditions.readyRole = {.name = "Twin"}; });
    offerServers();
    tap("All");
    tap("Dawn Meadow");
    waitForTown(*this);
    EXPECT_EQ(playerData().snapshot().name(), "Twin");
    EXPECT_EQ(playerData().snapshot().level(), 1);
}

TEST_F(Entry, CountsLoginsOnTheDevelopersScreen) {
    server().changeConditions([](Conditions& conditions) { conditions.readyRole = {.name = kHeroName}; });
    launchBlankScreen();
    sceneManager().replaceLayer(create<QNLoginTest>());
    waitFor("3");
    EXPECT_EQ(asked(kPlayerLogin), 3u);
}

}  // namespace
}  // namespace qan::test
