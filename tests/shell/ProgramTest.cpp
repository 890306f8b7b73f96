// The real program, as a player starts it.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <csignal>
#include <fstream>

#include "game/ReadFile.h"
#include "render/Image.h"
#include "scene/Viewport.h"
#include "support/GameDriver.h"
#include "support/OffscreenSurface.h"
#include "support/VirtualDisplay.h"
#include "widgets/EditBox.h"

namespace qan::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// Found beside the running test, whatever the working directory is, so both have to be built into
// the same folder. /proc makes this Linux only.
fs::path program() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "qan";
}

/// Where a running program took a library from, as its memory map says.
fs::path loadedFrom(pid_t id, const std::string& library) {
    std::ifstream maps(fmt::format("/proc/{}/maps", id));
    for (std::string line; std::getline(maps, line);) {
        // Mappings without a file have no slash: find then gives npos, which min brings down to
        // the line's length, so that substr yields an empty path instead of throwing. An empty
        // path has no file name and matches nothing.
        const fs::path file = line.substr(std::min(line.find('/'), line.size()));
        if (file.filename() == library) return file;
    }
    return {};
}

/// Every file under a folder but those under `apart`, with the time that it was last written.
std::map<fs::path, fs::file_time_type> filesIn(const fs::path& folder, const fs::path& apart = {}) {
    std::map<fs::path, fs::file_time_type> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // A path outside `apart` is relative to it by way of "..", while one inside is not. The
        // test for an empty `apart` has to come first: relative to an empty path, an absolute one
        // gives an empty result, which would count every file as apart.
        const bool isApart = !apart.empty() && !entry.path().lexically_relative(apart).string().starts_with("..");
        if (entry.is_regular_file() && !isApart) files[entry.path()] = entry.last_write_time();
    }
    return files;
}

/// Whether two pictures of the screen agree where a node is.
bool looksAlike(const Image& one, const Image& other, const Node& node) {
    constexpr int kTolerance = 8;
    const Rect box = node.worldBox();
    // The scene's y grows upwards and the picture's downwards, so the box's top left, at maxY, is
    // where the rows start, and its bottom right, at minY, is where they end.
    const Vec2 from = Viewport::sharedInstance().toSurface({box.minX(), box.maxY()});
    const Vec2 to = Viewport::sharedInstance().toSurface({box.maxX(), box.minY()});
    for (int y = static_cast<int>(from.y); y < to.y; ++y) {
        for (int x = static_cast<int>(from.x); x < to.x; ++x) {
            // Green stands for the whole colour. A difference of 8, say 100 against 108, still
            // agrees, and a single pixel that differs by 9 makes the pictures differ.
            if (std::abs(one.pixel(x, y).g - other.pixel(x, y).g) > kTolerance) return false;
        }
    }
    return true;
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const TempDir folder;
    const fs::path file = folder.path() / "file";
    std::ofstream(file) << "not a folder";
    // A copy of the program alone, in a folder without the files that it needs beside it, so that
    // it finds no package.
    const fs::path strayed = folder.path() / "lost/bin/qan";
    fs::create_directories(strayed.parent_path());
    fs::copy(program(), strayed);

    const struct {
        Words command;
        std::string display;
        std::string words;
    } cases[] = {
        {{program(), "--fullscreen"}, "", "--fullscreen"},
        {{program(), "--size", "800x600x2"}, "", "--size"},
        {{program(), "--size", "0x0"}, "", "--size"},
        {{program(), "--server", "::1"}, "", "--server"},
        {{program(), "--data-dir", file / "qan"}, "", "cannot write to " + file.string()},
        {{strayed}, "", "package is missing"},
        {{program()}, "", "no display"},
        {{program()}, ":54321", "cannot open the display"},
    };
    for (const auto& [command, display, words] : cases) {
        // DISPLAY is empty in all but the last case, which names a display that should not exist.
        // XDG_DATA_HOME keeps the cases that give no data folder away from the real save of
        // whoever runs the tests.
        Process game(command, {"-uSDL_VIDEODRIVER", "-uWAYLAND_DISPLAY", "DISPLAY=" + display,
                               "XDG_DATA_HOME=" + folder.path().string()});
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE) << words;
        // MatchesRegex has to match the whole output, so a second line, or anything before "qan:
        // ", fails the case.
        EXPECT_THAT(game.output(), testing::AllOf(testing::MatchesRegex("qan: [^\n]*\n"), HasSubstr(words)));
    }
    // None of the commands names this folder, so it can only have been made as the default one
    // under XDG_DATA_HOME.
    EXPECT_TRUE(fs::exists(folder.path() / "qan"));

    Process help({program(), "--help"});
    EXPECT_EQ(help.exitCode(), EXIT_SUCCESS);
    EXPECT_THAT(help.output(), HasSubstr("--data-dir"));
    EXPECT_THAT(help.output(), HasSubstr("F5 shakes the window"));
}

// Installed as a system installs it, and then moved: nothing may lead back to the build, nor change what is installed.
TEST(Program, RunsFromWhereItIsInstalled) {
    const TempDir folder;
    const fs::path build = program().parent_path().parent_path();
    const fs::path prefix = folder.path() / "moved";
    Process install({"cmake", "--install", build, "--prefix", folder.path() / "installed"});
    ASSERT_EQ(install.exitCode(), EXIT_SUCCESS) << install.output();
    // Moving the folder leaves every absolute path that was written at installation pointing at
    // nothing. Both names are in the same temporary folder, as rename cannot cross file systems.
    fs::rename(folder.path() / "installed", prefix);

    const fs::path entry = prefix / "share/applications/qan.desktop";
    Process validate({"desktop-file-validate", entry});
    EXPECT_EQ(validate.exitCode(), EXIT_SUCCESS);
    EXPECT_EQ(validate.output(), "");
    const std::string lines = server::readFile(entry).value_or("");
    EXPECT_THAT(lines, testing::AllOf(HasSubstr("\nExec=qan\n"), HasSubstr("\nIcon=qan\n")));
    const auto icon = Image::decode(server::readFile(prefix / "share/icons/hicolor/128x128/apps/qan.png").value_or(""));
    ASSERT_TRUE(icon);
    EXPECT_EQ(std::pair(icon->width(), icon->height()), std::pair(128, 128));

    // As with a prefix of ~/.local: the save, in qan under XDG_DATA_HOME, keeps apart from every installed file.
    const auto installed = filesIn(prefix);
    const fs::path save = prefix / "share/qan";
    Process game({prefix / "bin/qan"}, {"SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + (prefix / "share").string()});
    // Ready once it has checked its package with its server, and read the game's data.
    ASSERT_TRUE(game.waitFor([&] { return game.output().find("Ready!") != std::string::npos; })) << game.output();
    // The slash at the end keeps a folder whose name merely begins with "moved" from passing. A
    // library found in the build's folder would show that the installed program still leans on the
    // build.
    EXPECT_THAT(loadedFrom(game.id(), "libqan.so").string(), testing::StartsWith(prefix.string() + "/"));
    game.signal(SIGINT);
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << game.output();

    // The server's data goes outside the prefix, so that it cannot disturb the comparison of files
    // below. Port 0 leaves the choice of a free port to the system.
    Process server(
        {prefix / "bin/qan-server", "--data-dir", folder.path() / "server", "--gateway-port", "0", "--web-port", "0"});
    ASSERT_TRUE(server.waitFor([&] { return server.output().find("Gateway on") != std::string::npos; }))
        << server.output();
    server.signal(SIGTERM);
    EXPECT_EQ(server.exitCode(), EXIT_SUCCESS) << server.output();
    EXPECT_TRUE(fs::exists(save / "server"));
    // The first listing left nothing out and this one leaves out the save, so they agree only if
    // no installed file lies in the save's folder. As the times are compared too, a file written
    // again with the same bytes also fails.
    EXPECT_EQ(filesIn(prefix, save), installed);
}

TEST(Program, KeepsASecondGameOffItsSaveAndEndsOnASignal) {
    const TempDir data;
    const std::filesystem::path folder = data.path() / "games" / "qan";
    const Words command{program(), "--data-dir", folder.string()};
    Process game(command, {"SDL_AUDIODRIVER=none"});
    // The second game may only start once the first is well under way, or it could be the one to
    // get the save.
    ASSERT_TRUE(game.waitFor([&] { return game.output().find("TdChannelId") != std::string::npos; })) << game.output();
    // Like the files in them, the folders that the game makes are the player's alone.
    for (const auto& made : {data.path() / "games", folder, folder / "server"}) {
        EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
    }

    Process second(command);
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(second.output(), HasSubstr("another server is using"));

    game.signal(SIGINT);
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << game.output();
}

// The driver plays alongside, to say where things are and what the window should show.
TEST(Program, FollowsTheMouseAndKeyboardInAResizedWindow) {
    constexpr ScreenSize kSize{1200, 800};
    // The model and the real game play the same steps. The model draws at the size that the window
    // is given below, so a pixel in its picture is the same pixel on the display.
    GameDriver model(kSize);
    model.launch();

    const VirtualDisplay display(kSize.width, kSize.height);
    const TempDir data;
    Process game({program(), "--size", "960x640", "--data-dir", data.path()}, display.settings());
    const auto shows = [&](const Target& target) {
        model.placeOf(target);
        const Node& node = model.waitFor(target);
        const Image expected = model.draw().read();
        // The real game runs in its own time, so the screen is captured again until it agrees with
        // the model's picture around this node. Elsewhere the two may differ.
        const bool seen = game.waitFor([&] { return looksAlike(display.screen(), expected, node); });
        display.screen().savePng(screensDir() / "window.png");
        return seen;
    };
    const auto click = [&](const Target& target) {
        const Vec2 pixel = Viewport::sharedInstance().toSurface(model.placeOf(target));
        const auto [x, y] = std::pair(std::lround(pixel.x), std::lround(pixel.y));
        EXPECT_TRUE(display.xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
        // The model has to take each tap as well, or its next picture would be of an earlier
        // screen than the window's.
        model.tap(target);
    };

    ASSERT_TRUE(game.waitFor([&] { return game.output().find("TdChannelId") != std::string::npos; })) << game.output();
    // The window opens at 960x640 and is then stretched to 1200x800. At the display's corner its
    // own coordinates equal the display's, which the clicks rely on.
    ASSERT_TRUE(display.xdotool({"search", "--name", "^Qan$", "windowmove", "0", "0", "windowsize",
                                 std::to_string(kSize.width), std::to_string(kSize.height), "windowfocus"}));
    ASSERT_TRUE(shows("News")) << game.output();
    click(named("onCloseClick"));
    ASSERT_TRUE(shows("Play"));
    click("Play");
    ASSERT_TRUE(shows("Begin")) << game.output();

    // The two servers have suggested different names.
    click(ofClass<EditBox>());
    EXPECT_TRUE(display.xdotool({"key", "--repeat", "6", "BackSpace"}));
    // The stray "x" is typed to be deleted, so that Backspace is tried on typed text too: "Annx"
    // becomes "Ann". The model gets only the outcome, after the same six deletions.
    EXPECT_TRUE(display.xdotool({"key", "A", "n", "n", "x", "BackSpace", "Return"}));
    model.type("\b\b\b\b\b\bAnn\n");
    EXPECT_TRUE(shows("Ann"));

    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << game.output();
    EXPECT_THAT(game.output(), testing::Not(HasSubstr("error:")));
}

}  // namespace
}  // namespace qan::test
