/*
 * Exercises file reading, replacing and settings inside a sandbox with a package folder and a
 * writable data folder. Search paths decide which of two files with the same name is read. The
 * write tests force failures and then compare the full contents of the data folder, so that both a
 * damaged old file and a forgotten temporary one would show. Plist parsing, the format of the
 * stored settings, is checked last.
 */
#include "io/Files.h"

#include <sys/resource.h>

#include <csignal>

#include "io/PendingFile.h"
#include "io/Plist.h"
#include "io/UserDefaults.h"
#include "support/Sandbox.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Files, ASearchPathHidesThePackageUntilItIsRemoved) {
    const Sandbox sandbox;
    // The length is needed: without it the string would end at the zero byte, and a read that
    // stops there would go unnoticed.
    const std::string binary("new\0bytes", 9);
    sandbox.addToPackage("map/a", "old");
    sandbox.addToPackage("empty", "");
    sandbox.addToData("map/a", binary);
    Files& files = Files::sharedInstance();

    files.prependSearchPath(files.writablePath());
    // Added twice on purpose: the single removal below must bring the package's file back.
    files.prependSearchPath(files.writablePath());
    EXPECT_EQ(files.read("map/a"), binary);
    // An empty file reads as an empty string, while a folder reads as no value at all.
    EXPECT_EQ(files.read("empty"), "");
    EXPECT_EQ(files.read("map"), std::nullopt);
    EXPECT_FALSE(files.exists("absent"));

    files.removeSearchPath(files.writablePath());
    EXPECT_EQ(files.read("map/a"), "old");
    // A full path is read as it stands, whatever the search paths are.
    EXPECT_EQ(files.read(files.writablePath() + "map/a"), binary);
}

TEST(Files, AFolderIsItsOwnersAlone) {
    const Sandbox sandbox;
    const std::string folder = sandbox.dataPath() + "maps";
    ASSERT_TRUE(Files::sharedInstance().makeFolder(folder));
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
}

TEST(Files, AWriteThatTheSystemCutsShortLeavesTheOldFile) {
    const Sandbox sandbox;
    sandbox.addToData("save", "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers the soft limit alone. The hard limit stays, as an ordinary process could not raise it
    // again afterwards.
    const rlimit tiny{100, before.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past 100 bytes fail with
    // an error that replace() can report.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tiny);
    // The limit holds for the whole process, so the result is kept and checked after the limit is
    // restored.
    const bool replaced = Files::sharedInstance().replace(sandbox.dataPath() + "save", std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(replaced);
    EXPECT_THAT(sandbox.dataFiles(), ElementsAre(Pair("save", "old")));
}

TEST(PendingFile, LeftoversOfACrashAreRemovedAndNothingElse) {
    const Sandbox sandbox;
    sandbox.addToData("map/a", "kept");
    sandbox.addToData("partial", "kept");
    sandbox.addToData("map/a.partial.txt", "kept");
    {
        // Never completed: its temporary file exists while the folder is copied and is removed at
        // the end of the block.
        PendingFile cutOff(sandbox.dataPath() + "map/a");
        ASSERT_TRUE(cutOff.write("half"));
        // The copy is what a crash would leave: a temporary file that nobody is left to remove.
        std::filesystem::create_directory(sandbox.dataPath() + "crashed");
        std::filesystem::copy(sandbox.dataPath() + "map", sandbox.dataPath() + "crashed/map",
                              std::filesystem::copy_options::recursive);
    }
    // Three files in the original place and, in the copy, the same three less "partial" plus the
    // temporary one. A seventh would mean that cutOff left its own behind.
    ASSERT_EQ(sandbox.dataFiles().size(), 6);

    PendingFile::removeLeftovers(sandbox.dataPath());
    EXPECT_THAT(sandbox.dataFiles(),
                ElementsAre(Pair("crashed/map/a", "kept"), Pair("crashed/map/a.partial.txt", "kept"),
                            Pair("map/a", "kept"), Pair("map/a.partial.txt", "kept"), Pair("partial", "kept")));
}

TEST(UserDefaults, KeepsValuesAcrossLaunchesAndFailedWrites) {
    Sandbox sandbox;
    const std::string awkward = "<a & \"b\"> 宠物";
    UserDefaults::sharedInstance().setString("name", awkward);
    UserDefaults::sharedInstance().setInt("count", -7);
    const auto stored = sandbox.dataFiles();

    for (int step = 1; step <= 3; ++step) {
        // Makes the save fail at a different step in each round. The new value must hold in memory
        // while the file on disk stays as it was.
        failWrite(step);
        UserDefaults::sharedInstance().setBool("flag", true);
        EXPECT_TRUE(UserDefaults::sharedInstance().getBool("flag"));
        EXPECT_EQ(sandbox.dataFiles(), stored) << step;
    }
    // The flag is already true in memory, yet this call has to reach the file, since the relaunch
    // below reads it back.
    UserDefaults::sharedInstance().setBool("flag", true);

    sandbox.relaunch();
    EXPECT_EQ(UserDefaults::sharedInstance().getString("name"), awkward);
    EXPECT_EQ(UserDefaults::sharedInstance().getInt("count"), -7);
    EXPECT_TRUE(UserDefaults::sharedInstance().getBool("flag"));

    // The settings file now breaks off in the middle of a key. The value asked for falls back to
    // the given default, 3, instead of the old -7.
    sandbox.addToData(stored.begin()->first, "<plist><dict><key>count");
    sandbox.relaunch();
    EXPECT_EQ(UserDefaults::sharedInstance().getInt("count", 3), 3);
}

TEST(Plist, ReadsNestedValuesAndRefusesBrokenLists) {
    const auto plist = Plist::parse(R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <key>inner</key><dict><key>rect</key><string>{{1,-2.5},{30, 4}}</string><key>on</key><true/></dict>
        <key>list</key><array><integer>-3</integer><real>0.25</real></array></dict></plist>)");
    ASSERT_TRUE(plist);
    EXPECT_THAT((*plist)["inner"]["rect"].asNumbers(), ElementsAre(1, -2.5, 30, 4));
    EXPECT_TRUE((*plist)["inner"]["on"].asBool());
    EXPECT_EQ((*plist)["list"].items().at(0).asInt(), -3);
    EXPECT_EQ((*plist)["list"].items().at(1).asFloat(), 0.25);
    // A missing key gives a value that can be indexed further, so a chain of lookups ends in the
    // default.
    EXPECT_EQ((*plist)["absent"]["deeper"].asInt(9), 9);

    // In turn: no text, no value inside the plist, no plist around the dict, a key without a
    // value, and a value where a key belongs.
    for (const char* broken : {"", "<plist/>", "<dict/>", "<plist><dict><key>a</key></dict></plist>",
                               "<plist><dict><true/><true/></dict></plist>"}) {
        EXPECT_FALSE(Plist::parse(broken)) << broken;
    }
}

}  // namespace
}  // namespace qan::test
