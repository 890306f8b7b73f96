/*
 * Plays real, missing and damaged sounds and checks the returned effect ids, the listener's calls,
 * the logged errors and the bytes held. The program's own mpg123_init takes the place of the
 * library's, and failMp3SetUp decides whether it fails or passes the call on. Sandbox and
 * LoggedErrors are set up before the first sound, so that what opening the device logs is caught
 * as well.
 */
#include "audio/Audio.h"

#include <dlfcn.h>

#include <atomic>

#include "io/Files.h"
#include "support/LoggedErrors.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kSound[] = "sound/btn_click.mp3";

// Stays set until a test clears it, and every set-up in between fails.
std::atomic<bool> failMp3SetUp = false;

}  // namespace
}  // namespace qan::test

/// Stands in for the mp3 library's own set-up, which the sound library calls, so that a test can make it fail.
extern "C" int mpg123_init() {
    constexpr int kFailed = -1;
    if (qan::test::failMp3SetUp) return kFailed;
    // RTLD_NEXT finds the next definition after this one, the library's own. A plain lookup could
    // find this function again and recurse without end. The static keeps the address after the
    // first call that gets this far.
    static const auto setUp = reinterpret_cast<int (*)()>(dlsym(RTLD_NEXT, "mpg123_init"));
    return setUp();
}

namespace qan::test {
namespace {

/// The parameter is a sound driver: one that works and one that does not exist.
class AudioDriver : public testing::TestWithParam<const char*> {
    // The driver has to be chosen before the sound device is opened. TearDown puts "dummy" back so
    // that later tests do not inherit a driver that does not exist.
    void SetUp() override { setenv("SDL_AUDIODRIVER", GetParam(), 1); }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_P(AudioDriver, ReportsWhatPlaysAndWhatIsMissing) {
    const Sandbox sandbox;
    LoggedErrors errors;
    Files::sharedInstance().prependSearchPath(packageDir());
    Audio& audio = Audio::sharedInstance();
    std::vector<std::string> played;
    audio.setListener([&](const std::string& file) { played.push_back(file); });

    audio.playMusic(kSound, true);
    // The same file played twice gives two ids, so each playing can be told apart.
    EXPECT_NE(audio.playEffect(kSound, true), audio.playEffect(kSound, false));
    audio.unloadEffect(kSound);
    EXPECT_EQ(audio.playEffect("sound/absent.mp3", false), Audio::kNoEffect);
    audio.setEffectsEnabled(false);
    audio.setMusicEnabled(false);
    audio.playEffect(kSound, false);
    audio.playMusic(kSound, false);

    // The music and the two effects make three. The absent file and the two calls made after
    // switching sound off are not reported, and the count is the same with either driver.
    EXPECT_EQ(played.size(), 3U);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("absent.mp3")));
    // True on both sides for "dummy", false on both for "absent": the missing device is logged in
    // that case alone.
    EXPECT_EQ(sandbox.logged().find("no sound device") == std::string::npos, GetParam() == std::string("dummy"));
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioDriver, testing::Values("dummy", "absent"));

TEST(Audio, AFileThatIsNoSoundLogsAnError) {
    const Sandbox sandbox;
    LoggedErrors errors;
    sandbox.addToPackage("noise.mp3", "not a sound");
    Audio::sharedInstance().playMusic("noise.mp3", true);
    Audio::sharedInstance().playEffect("noise.mp3", false);
    // One error for the music and one for the effect. The music that failed must not be left as
    // the current one.
    EXPECT_EQ(errors.take().size(), 2U);
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), "");
}

TEST(Audio, AnEffectThatItsDecoderCannotReadSaysWhatTheDecoderFound) {
    const Sandbox sandbox;
    LoggedErrors errors;
    // The first bytes of an mp3 frame, and nothing after them.
    sandbox.addToPackage("cut.mp3", std::string("\xff\xfb\x70\x64") + std::string(64, '\0'));
    EXPECT_EQ(Audio::sharedInstance().playEffect("cut.mp3", false), Audio::kNoEffect);
    EXPECT_THAT(errors.take(), ElementsAre(AllOf(HasSubstr("cut.mp3"), HasSubstr("its decoder: mpg123"))));
}

TEST(Audio, AnMp3DecoderThatCannotBeSetUpLeavesTheGameSilentSaysWhyOnceAndIsSetUpAgainAtTheNextOpen) {
    Sandbox sandbox;
    LoggedErrors errors;
    Files::sharedInstance().prependSearchPath(packageDir());
    failMp3SetUp = true;
    // The effect still gets an id although nothing can be heard, so a silent game looks to its
    // caller like one with sound.
    EXPECT_NE(Audio::sharedInstance().playEffect(kSound, false), Audio::kNoEffect);
    Audio::sharedInstance().playMusic(kSound, true);
    failMp3SetUp = false;
    // Two sounds were asked for, but exactly one error may be logged.
    EXPECT_THAT(errors.take(), ElementsAre(AllOf(HasSubstr("cannot be set up"), HasSubstr("mpg123_init"))));
    // Nothing was decoded while the set-up failed. After the relaunch the same check must find
    // bytes, which shows that the sound was really loaded then.
    EXPECT_EQ(Audio::sharedInstance().effectBytes(), 0U);

    // As each test's fixture closes the device and the next opens it again.
    sandbox.relaunch();
    Files::sharedInstance().prependSearchPath(packageDir());
    Audio::sharedInstance().playEffect(kSound, false);
    Audio::sharedInstance().playMusic(kSound, true);
    EXPECT_THAT(errors.take(), testing::IsEmpty());
    EXPECT_GT(Audio::sharedInstance().effectBytes(), 0U);
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), kSound);
}

}  // namespace
}  // namespace qan::test
