// The settings, and the developer's scene behind them.

#include <fstream>

#include "Bridges/JavaClasses.h"
#include "Data/QNDataManager.h"
#include "DesktopDevice.h"
#include "Developer/QNTestScene.h"
#include "Login/QNServersCCB.h"
#include "PBPlayer.pb.h"
#include "Settings/DeveloperTools.h"
#include "Settings/QNSettingManager.h"
#include "System/QNSystemLayer.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/QNTable.h"
#include "UI/Screens.h"
#include "audio/Audio.h"
#include "io/Files.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

// Steps shared by the settings tests and the developer scene's tests. Controls are found by node
// name, so renaming a node in the panel breaks these steps.
class Settings : public Journey {
protected:
    // The toggle would fold an open menu, so it is tapped only while the entry is hidden.
    void openSettings() {
        if (!sees(named("menu_system"))) tap(named("menuToggle"));
        tap(named("menu_system"));
        waitFor<QNSystemLayer>();
        wait(0.5f);
    }

    // A switch that is on shows as a highlighted button. The panel must be open, because the
    // button found is used without a check.
    bool isOn(const std::string& member) { return find<Button>(named(member))->state() == ButtonState::Highlighted; }

    // Counts the requests since the start, so a test compares a count from before a step with one
    // from after it.
    std::size_t asked(const Command& command) { return server().requests(command).size(); }

    // Narrows a search to the panel, since other boards have a node named "onCloseClick" as well.
    static Target panel() { return ofClass<QNSystemLayer>(); }
};
AT_EVERY_SIZE(Settings);

TEST_P(Settings, SwitchesMusicAndSoundOffAndOnWhileTheMixerStaysSilent) {
    arriveAsVeteran(*this);
    std::vector<std::string> played;
    // The listener writes to a local list, so it has to be taken off again before the test ends.
    Audio::sharedInstance().setListener([&played](const std::string& file) { played.push_back(file); });
    openSettings();
    EXPECT_EQ(textOf(named("m_currServer")), "Elder Peaks");
    EXPECT_THAT(textOf(named("m_currVersion")), testing::StartsWith("Version "));
    EXPECT_TRUE(isOn("m_btnBgM"));
    EXPECT_TRUE(isOn("m_btnEffectM"));
    EXPECT_EQ(sees(named("m_test")), hasDeveloperTools());
    EXPECT_FALSE(sees(named("m_btnBind"))) << "the desktop has no account centre";
    screenshot("settings");

    tap(named("m_btnBgM"));
    tap(named("m_btnEffectM"));
    EXPECT_FALSE(isOn("m_btnBgM"));
    EXPECT_FALSE(isOn("m_btnEffectM"));
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), "");
    // Drops what was heard up to the moment both switches were off; from here to the check below,
    // anything in the list is a sound that should have been silent.
    played.clear();
    tap(named("onAboutClick"));
    waitForText("Thank you for playing");
    tap("OK");
    tap(named("onCloseClick").within(panel()));
    waitUntilGone(panel());
    openScreen(QNScreenId::Missions);
    wait(2);
    EXPECT_THAT(played, testing::IsEmpty()) << "nothing plays while both are off";
    screenshot("settings-silent");
    runningScreen()->removePopLayer();
    wait(1);

    openSettings();
    // The panel was closed and built anew, so this shows that the choice is kept outside it.
    EXPECT_FALSE(isOn("m_btnBgM"));
    tap(named("m_btnBgM"));
    tap(named("m_btnEffectM"));
    EXPECT_TRUE(isOn("m_btnBgM"));
    // Switching the music on brings back the track at once, without waiting for the next change of
    // scene.
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), "sound/main.mp3");
    tap(named("onCloseClick").within(panel()));
    EXPECT_THAT(played, testing::Contains("sound/main.mp3"));
    Audio::sharedInstance().setListener({});
    EXPECT_TRUE(QNSettingManager::sharedInstance().getIsEftMEnable());
}

TEST_F(Settings, OpensTheAccountCentreWhereThePublisherHasOne) {
    arriveAsVeteran(*this);
    int centres = 0;
    // Defined before the panel opens. Without these two methods the bind button is not shown, as
    // the test above checks.
    device().define(kSdkClass, "cangocenter", [] { return true; });
    device().define(kSdkClass, "center", [&centres] { ++centres; });
    openSettings();
    tap(named("m_btnBind"));
    EXPECT_EQ(centres, 1);
    EXPECT_TRUE(sees(panel())) << "the publisher's centre opens over the game";
}

TEST_F(Settings, ChangesTheServerAndLogsOutAndIn) {
    arriveAsVeteran(*this);
    openSettings();
    tap(named("onChangeServerClick"));
    waitFor<QNServersCCB>();
    wait(1);
    screenshot("settings-servers");
    tap(named("onCloseClick").within(ofClass<QNServersCCB>()));
    waitForTown(*this);

    // Read before logging out, which clears the snapshot, so that the same player can be
    // recognised after the new login.
    const int level = playerData().snapshot().level();
    openSettings();
    tap(named("m_btnLogout"));
    waitFor("Play");
    EXPECT_FALSE(playerData().hasSnapshot());
    // Taken after the logout and before playing again, so the difference of 1 belongs to that
    // single login.
    const std::size_t logins = asked(kPlayerLogin);
    playFromTitle(*this);
    EXPECT_EQ(asked(kPlayerLogin), logins + 1);
    EXPECT_EQ(playerData().snapshot().level(), level);
}

class DeveloperScene : public Settings {
protected:
    // Returns nothing because ASSERT_TRUE leaves the function with a plain return.
    void runCase(const std::string& name) {
        SCOPED_TRACE(name);
        QNTable* list = find<QNTable>();
        ASSERT_TRUE(list);
        const auto& cases = QNTestScene::cases();
        // The position in the list of cases is also the row in the table. A name that is not found
        // would give the number of cases, one past the last row, so callers pass names from the
        // list itself.
        const auto index = std::ranges::find(cases, name, &QNTestItem::name) - cases.begin();
        // The case may be on another page of the table, so its page is turned to before the tap.
        list->showPage(list->pageOf(static_cast<int>(index)));
        wait(0.5f);
        tap(containing(name).within(ofClass<QNTestScene>()));
        // The damage number rises and fades within a second.
        const bool fleeting = name == "damageEffect";
        wait(fleeting ? 0.2f : 1.5f);
        if (fleeting) {
            EXPECT_TRUE(sees("-1000"));
        }
        screenshot("developer-" + name);
    }

    void back() {
        // Pop-ups come off before the page beneath them. The running screen is asked for afresh
        // each time round, since removing a layer may change it, and the loop also stops when
        // there is none.
        for (QNSceneLayer* running = runningScreen(); running && running->getTopPopLayer(); running = runningScreen()) {
            running->removePopLayer();
            step();
        }
        sceneManager().getCurrentNavigationCtrl()->popLayer();
        wait(0.5f);
    }
};

AT_EVERY_SIZE(DeveloperScene);

TEST_P(DeveloperScene, RunsEachCaseOnAPageOfItsOwn) {
    ASSERT_TRUE(hasDeveloperTools()) << "the tests' build has the developer's tools";
    arriveAsVeteran(*this);
    openSettings();
    tap(named("m_test"));
    waitFor<QNTestScene>();
    wait(0.5f);
    screenshot("developer");
    for (const QNTestItem& item : QNTestScene::cases()) {
        runCase(item.name);
        if (std::string_view(item.name) == "testFuncSwitch") {
            // Read before the tap and compared as different, so the check holds whichever way the
            // switch stood at first.
            const bool black = QNSettingManager::sharedInstance().getGuideBlack();
            tap(named("GuideBlack"));
            EXPECT_NE(QNSettingManager::sharedInstance().getGuideBlack(), black);
        }
        if (std::string_view(item.name) == "TMX builder") {
            tap("create");
            waitForText("The new map is written");
            tap("modify");
            waitForText("There is no map to modify");
        }
        if (std::string_view(item.name) == "testBattle") {
            waitForText("The download failed");
            // The case goes on after the failed download, and the second picture and the error
            // check below cover that later state.
            wait(3);
            screenshot("developer-testBattle-later");
        }
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
        back();
    }
    // Written by the "TMX builder" case in the loop. If the file is not there the text read is
    // empty, and the check for the grass layer fails.
    std::ifstream written(Files::sharedInstance().writablePath() + "scene10.tmx");
    std::string map((std::istreambuf_iterator<char>(written)), {});
    EXPECT_THAT(map, testing::HasSubstr(R"(name="grass")"));
    EXPECT_TRUE(staticData().isDatabaseOpen()) << "a failed download keeps the database";
}

}  // namespace
}  // namespace qan::test
