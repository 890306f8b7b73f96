#include "audio/Audio.h"

#include "io/Files.h"
#include "support/LoggedErrors.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kSound[] = "sound/btn_click.mp3";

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

}  // namespace
}  // namespace qan::test
