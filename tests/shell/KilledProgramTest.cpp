// The real program, killed in the midst of writing its files on a first launch, then launched again.

#include <gmock/gmock.h>

#include <fstream>

#include "support/Paths.h"
#include "support/Process.h"

namespace qan::test {
namespace {

namespace fs = std::filesystem;

/// What the program says once it has checked, fetched and opened the game's data.
constexpr char kReady[] = "tip: Ready!";

fs::path program() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "qan";
}

std::string bytesOf(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
    }
    std::ranges::sort(names);
    return names;
}

// A first launch downloads the game's data as an archive, unpacks it, and stores settings; each of those is several
// steps of writing. The program dies at each step in turn, in a new folder each time, until it gets through them all.
TEST(KilledProgram, LaunchesAgainWithWholeDataAfterDyingAtAnyWriteOfItsFirstLaunch) {
    const std::string packagedData = bytesOf(packageDir() / "data.db");
    ASSERT_FALSE(packagedData.empty());
    int deaths = 0;
    for (bool finished = false; !finished; ++deaths) {
        SCOPED_TRACE(testing::Message() << "died after " << deaths << " steps of writing");
        const TempDir data;
        const std::vector<std::string> command{program(), "--data-dir", data.path()};
        {
            std::vector<std::string> dying = command;
            dying.insert(dying.end(), {"--die-after-writes", std::to_string(deaths)});
            Process game(dying, {"SDL_AUDIODRIVER=none"});
            const bool ready = game.waitFor([&] { return game.output().find(kReady) != std::string::npos; });
            ASSERT_TRUE(ready || game.hasEnded()) << game.output();
            finished = !game.hasEnded();
            if (!finished) {
                ASSERT_EQ(game.exitCode(), std::nullopt) << game.output();
            }
        }

        Process again(command, {"SDL_AUDIODRIVER=none"});
        ASSERT_TRUE(again.waitFor([&] { return again.output().find(kReady) != std::string::npos; })) << again.output();
        again.signal(SIGTERM);
        EXPECT_EQ(again.exitCode(), EXIT_SUCCESS) << again.output();
        EXPECT_THAT(again.output(), testing::Not(testing::HasSubstr("error:")));
        EXPECT_EQ(bytesOf(data.path() / "data.db"), packagedData);
        // Nothing of the writes that were cut off is left, nor the archive once it is unpacked.
        EXPECT_THAT(filesIn(data.path()), testing::ElementsAre("data.db", "defaults.plist"));
    }
    EXPECT_GT(deaths, 4) << "the first launch wrote less than it should";
}

}  // namespace
}  // namespace qan::test
