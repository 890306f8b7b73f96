/*
 * Checks that settings survive a restart, that sound obeys its switches, and that passwords and
 * keys are kept in the desktop's keyring or not at all. Each test works through the shared
 * managers, and Sandbox::relaunch() plays the part of a new process. Credentials need useKeyring()
 * after each relaunch before a stored secret can be read.
 */
#include "Settings/QNSettingManager.h"
#include "Sound/QNSoundManager.h"
#include "audio/Audio.h"
#include "io/Credentials.h"
#include "io/Files.h"
#include "support/ManualServer.h"
#include "support/Sandbox.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

QNSettingManager& settings() {
    return QNSettingManager::sharedInstance();
}

// Searches both the log and the bytes of each data file, since a secret could leak into either.
void expectNowhereInTheClear(const Sandbox& sandbox, const std::string& secret) {
    EXPECT_THAT(sandbox.logged(), Not(HasSubstr(secret)));
    for (const auto& [name, bytes] : sandbox.dataFiles()) EXPECT_THAT(bytes, Not(HasSubstr(secret))) << name;
}

TEST(Settings, StartFromTheirDefaultsAndOutliveTheProcess) {
    Sandbox sandbox;
    // Fetches the manager anew for each value, so nothing is held across the relaunch. "guest" is
    // the caller's fallback for a name that was never set.
    const auto all = [] {
        return fmt::format("{} {} {} {} {} {} {}", settings().getIsAutoLogin(), settings().getIsBgMEnable(),
                           settings().getIsEftMEnable(), settings().getGuideBlack(), settings().getUsername("guest"),
                           settings().getLastServer(), settings().getLastUID());
    };
    EXPECT_EQ(all(), "true true true false guest 0 -1");

    // Each value written differs from its default, so a lost one would show. The music switch is
    // left alone and must still read true.
    settings().setIsAutoLogin(false);
    settings().setIsEftMEnable(false);
    settings().setGuideBlack(true);
    settings().setUsername("pip");
    settings().setLastServer(4097);
    settings().setLastUID(12);
    sandbox.relaunch();
    EXPECT_EQ(all(), "false true false false pip 4097 12");
}

TEST(Settings, SoundFollowsTheSwitchesAndMusicIsNotRestarted) {
    constexpr char kTown[] = "sound/btn_click.mp3";
    constexpr char kBattle[] = "sound/tab_click.mp3";
    Files::sharedInstance().setPackageRoot(packageDir());
    std::vector<std::string> played;
    Audio::sharedInstance().setListener([&](const std::string& file) { played.push_back(file); });
    QNSoundManager& sound = QNSoundManager::sharedInstance();

    sound.playBackgroundMusic(kTown);
    sound.playBackgroundMusic(kTown);
    settings().setIsBgMEnable(false);
    settings().setIsEftMEnable(false);
    sound.playBackgroundMusic(kBattle);
    EXPECT_EQ(sound.playEffect(kBattle), -1);
    // The second request for the same music doesn't restart it, and with both switches off nothing
    // more is heard. Emptying the list here keeps the next check to what follows.
    EXPECT_THAT(std::exchange(played, {}), ElementsAre(kTown));

    settings().setIsBgMEnable(true);
    sound.playBackgroundMusic(kBattle);
    sound.stopBackgroundMusic(true);
    sound.playBackgroundMusic(kBattle);
    // The same file plays twice because it was stopped in between; without the stop the second
    // request would be ignored, as above.
    EXPECT_THAT(played, ElementsAre(kBattle, kBattle));
}

TEST(Credentials, AreNotStoredWhenTheKeyringIsAbsentOrMute) {
    Sandbox sandbox;
    const ManualServer mute;
    // The first address leads to a server that never answers and the second to no bus at all. In
    // both cases the password must be dropped, not written elsewhere.
    for (const std::string& bus : {fmt::format("tcp:host=127.0.0.1,port={}", mute.port()), std::string("disabled:")}) {
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        sandbox.relaunch();
        Credentials::sharedInstance().useKeyring();
        settings().setPassword("open sesame");
        EXPECT_EQ(settings().getPassword(), "");
    }
    expectNowhereInTheClear(sandbox, "open sesame");
}

TEST(Credentials, LiveInARealKeyring) {
    // The test starts itself again inside a throwaway desktop session, which says where its bus is.
    const char* bus = std::getenv("QAN_TEST_KEYRING_BUS");
    if (!bus) {
        const TempDir home;
        const std::string command =
            fmt::format("'{}' '{}' '{}' --gtest_filter=Credentials.LiveInARealKeyring",
                        (sourceDir() / "tests/support/with-keyring.sh").string(), home.path().string(),
                        std::filesystem::read_symlink("/proc/self/exe").string());
        // The inner run is limited to this test by its name, which the filter has to follow. The
        // link is resolved here because /proc/self/exe would mean another program in the script.
        // The exit status carries the inner result.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", bus, 1);
    Sandbox sandbox;
    Credentials::sharedInstance().useKeyring();
    settings().setUsername("pip");
    settings().setPassword("first try");
    settings().setPassword("open sesame");
    settings().setAuthKey("key-1234");
    {
        // Another sandbox stands for another player on the same keyring, who must not see the
        // first one's password.
        const Sandbox anotherPlayer;
        EXPECT_EQ(settings().getPassword(), "");
    }

    sandbox.relaunch();
    EXPECT_EQ(settings().getPassword(), "") << "only a shell opens the keyring";
    Credentials::sharedInstance().useKeyring();
    EXPECT_EQ(settings().getPassword(), "open sesame");
    // An empty password clears the stored one, while the auth key is a separate entry and stays.
    settings().setPassword("");
    EXPECT_EQ(settings().getPassword(), "");
    EXPECT_EQ(settings().getAuthKey(), "key-1234");
    expectNowhereInTheClear(sandbox, "open sesame");
    expectNowhereInTheClear(sandbox, "key-1234");
}

}  // namespace
}  // namespace qan::test
