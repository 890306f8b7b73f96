#include "audio/Audio.h"

#include <SDL_audio.h>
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

std::atomic<bool> failMp3SetUp = false;
std::atomic<bool> failConversion = false;

}  // namespace
}  // namespace qan::test

/// Stands in for the mp3 library's own set-up, which the sound library calls, so that a test can make it fail.
extern "C" int mpg123_init() {
    constexpr int kFailed = -1;
    if (qan::test::failMp3SetUp) return kFailed;
    static const auto setUp = reinterpret_cast<int (*)()>(dlsym(RTLD_NEXT, "mpg123_init"));
    return setUp();
}

/// Stands in for SDL's, so that a test can take its converters away, as a wrong guess about the processor does.
extern "C" int SDL_BuildAudioCVT(SDL_AudioCVT* cvt, SDL_AudioFormat fromFormat, Uint8 fromChannels, int fromRate,
                                 SDL_AudioFormat toFormat, Uint8 toChannels, int toRate) {
    if (qan::test::failConversion) return SDL_SetError("No conversion from source format to float available");
    using Build = int (*)(SDL_AudioCVT*, SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8, int);
    static const auto build = reinterpret_cast<Build>(dlsym(RTLD_NEXT, "SDL_BuildAudioCVT"));
    return build(cvt, fromFormat, fromChannels, fromRate, toFormat, toChannels, toRate);
}

namespace qan::test {
namespace {

/// The parameter is a sound driver: one that works and one that does not exist.
class AudioDriver : public testing::TestWithParam<const char*> {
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
    EXPECT_NE(audio.playEffect(kSound, true), audio.playEffect(kSound, false));
    audio.unloadEffect(kSound);
    EXPECT_EQ(audio.playEffect("sound/absent.mp3", false), Audio::kNoEffect);
    audio.setEffectsEnabled(false);
    audio.setMusicEnabled(false);
    audio.playEffect(kSound, false);
    audio.playMusic(kSound, false);

    EXPECT_EQ(played.size(), 3U);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("absent.mp3")));
    EXPECT_EQ(sandbox.logged().find("no sound device") == std::string::npos, GetParam() == std::string("dummy"));
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioDriver, testing::Values("dummy", "absent"));

TEST(Audio, AFileThatIsNoSoundLogsAnError) {
    const Sandbox sandbox;
    LoggedErrors errors;
    sandbox.addToPackage("noise.mp3", "not a sound");
    Audio::sharedInstance().playMusic("noise.mp3", true);
    Audio::sharedInstance().playEffect("noise.mp3", false);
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

/// What the mixer needs set up when the device opens, and what the log then says of it.
struct OpenStep {
    std::atomic<bool>* fail;
    const char* logged;
    const char* reason;
};

class AudioSetUp : public testing::TestWithParam<OpenStep> {};

TEST_P(AudioSetUp, ThatFailsLeavesTheGameSilentSaysWhyOnceAndIsTriedAgainAtTheNextOpen) {
    Sandbox sandbox;
    LoggedErrors errors;
    Files::sharedInstance().prependSearchPath(packageDir());
    *GetParam().fail = true;
    EXPECT_NE(Audio::sharedInstance().playEffect(kSound, false), Audio::kNoEffect);
    Audio::sharedInstance().playMusic(kSound, true);
    *GetParam().fail = false;
    EXPECT_THAT(errors.take(), ElementsAre(AllOf(HasSubstr(GetParam().logged), HasSubstr(GetParam().reason))));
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

INSTANTIATE_TEST_SUITE_P(Audio, AudioSetUp,
                         testing::Values(OpenStep{&failMp3SetUp, "decoders cannot be set up", "mpg123_init"},
                                         OpenStep{&failConversion, "cannot be converted", "No conversion"}));

}  // namespace
}  // namespace qan::test
