/*
 * Builds zip archives in memory, extracts them over a small set of existing files, and compares
 * what lies in the data folder afterwards with what was there before. Most cases turn on one rule:
 * an archive either replaces its files as a whole or leaves the old ones untouched, whether it is
 * hostile, damaged, oversized, of the wrong kind, or hit by a failing write. The fixture extracts
 * on the calling thread, while the installer cases run the same work in the background and poll it
 * for its outcome. A write gate on the shared Files object counts attempted writes.
 */
#include "Login/QNZip.h"

#include <thread>

#include "Login/QNZipInstall.h"
#include "io/Files.h"
#include "support/Sandbox.h"
#include "support/ZipBytes.h"

namespace qan::test {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

// Tests the condition before the first sleep, so one that already holds costs no wait. The
// condition runs on the calling thread and may have side effects: the installer test records
// progress in it. Gives up with false after 30 seconds.
bool waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

/// Archives are extracted into "game" below the data folder, so that an entry that escapes is seen too.
class Archive : public testing::Test {
protected:
    Archive() {
        for (const auto& [name, bytes] : old) sandbox.addToData(name, bytes);
    }

    // A failure to open is reported as Damaged too, so the tests cannot tell an unreadable archive
    // from one that fails during extraction.
    Unzipped extract(const std::string& archive, UnzipLimits limits = {}, const ArchiveKind& kind = anyName) const {
        sandbox.addToPackage("update.zip", archive);
        QNZip zip(kind, limits);
        if (!zip.unzipOpenFile(*Files::sharedInstance().resolve("update.zip"))) return Unzipped::Damaged;
        return zip.unzipFileToAndOverWrite(sandbox.dataPath() + "game/");
    }

    /// The tests of how an archive is written admit any name; those of its kind say which.
    static inline const ArchiveKind anyName{.admits = [](const std::string&) { return true; }};

    Sandbox sandbox;
    const Contents old{{"game/data.db", "old rows"}, {"game/map/a.tmx", "old map"}};
    const ZipEntries update{{"data.db", "new rows"}, {"ui/pets/b.png", "new picture"}, {"map/a.tmx", "new map"}};
    // What `old` becomes once `update` is in place: two files replaced and one added.
    const Contents updated{
        {"game/data.db", "new rows"}, {"game/map/a.tmx", "new map"}, {"game/ui/pets/b.png", "new picture"}};
};

TEST_F(Archive, MakesFoldersForEitherSeparatorAndReplacesFiles) {
    const std::string large(200'000, 'x');
    // Two dots inside a name, as in "c..d", are no step to the parent folder and must pass. The
    // empty data.db must still replace the old rows, and the map that the archive does not list
    // stays.
    ASSERT_EQ(extract(zipBytes({{"empty/", ""}, {"a\\b\\c..d", large}, {"data.db", ""}})), Unzipped::Done);

    EXPECT_EQ(sandbox.dataFiles(),
              (Contents{{"game/a/b/c..d", large}, {"game/data.db", ""}, {"game/map/a.tmx", "old map"}}));
    const fs::file_status folder = fs::status(sandbox.dataPath() + "game/empty");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(folder.permissions() & (fs::perms::others_write | fs::perms::group_write), fs::perms::none);
}

TEST_F(Archive, OneHostileEntryChangesNothing) {
    // The names climb out with either separator, start at a root, name the existing folder "map"
    // as a file, or use the existing file "map/a.tmx" as a folder. The good data.db goes first, so
    // a writer that handled entries one by one would already have replaced it when it met the bad
    // name.
    for (const std::string& name :
         std::vector<std::string>{"../evil", "..\\evil", "map/../../evil", "map\\..\\..\\evil", "..",
                                  sandbox.dataPath() + "evil", "\\evil", "map", "map/a.tmx/inside"}) {
        EXPECT_EQ(extract(zipBytes({{"data.db", "new rows"}, {name, "evil"}})), Unzipped::Damaged) << name;
        EXPECT_EQ(sandbox.dataFiles(), old) << name;
    }
}

TEST_F(Archive, DamageChangesNothing) {
    // Level 0 stores the bytes as they are, which is what lets the search below find "new map".
    // Changing one letter keeps the size right and makes the checksum wrong.
    std::string wrongByte = zipBytes(update, 0);
    wrongByte[wrongByte.find("new map")] = 'N';
    const std::string whole = zipBytes(update);
    std::string wrongSize = whole;
    // The uncompressed size stands 24 bytes into a central directory header and 22 into a local
    // one. Both copies for the last entry are raised by one, from 7 to 8, so that the headers
    // agree with each other and just the data contradicts them.
    const size_t sizeField = 24;
    ++wrongSize[wrongSize.rfind("PK\1\2") + sizeField];
    ++wrongSize[wrongSize.rfind("PK\3\4") + sizeField - 2];

    for (const std::string& archive :
         {wrongByte, wrongSize, whole.substr(0, whole.size() / 2), std::string("<html>")}) {
        EXPECT_EQ(extract(archive), Unzipped::Damaged);
        EXPECT_EQ(sandbox.dataFiles(), old);
    }
}

TEST_F(Archive, ABombIsRefusedBeforeAnythingIsWritten) {
    // The shift is done in 64 bits because 2 << 30 does not fit a 32-bit int.
    constexpr std::uint64_t kGigabytes2 = std::uint64_t{2} << 30;
    constexpr size_t kKilobytes600 = 600'000;
    // Each case carries its own limits, and {} keeps the defaults. In the third, two entries of
    // 600,000 bytes make 1,200,000, above the cap of 1,048,576 although either would fit alone;
    // level 0 keeps the compression ratio out of it.
    const struct {
        const char* what;
        std::string archive;
        UnzipLimits limits;
    } bombs[] = {
        {"five entries of 2 GB in 10 MB", zipOfZeros(5, kGigabytes2), {}},
        {"a ratio of a thousand", zipOfZeros(1, 8 << 20), {}},
        {"more in all than the cap, though nothing packs",
         zipBytes({{"a", noise(kKilobytes600)}, {"b", noise(kKilobytes600, 2)}}, 0),
         {.mostBytes = 1 << 20}},
        {"more entries than the cap", zipBytes({{"a", ""}, {"b", ""}, {"c", ""}}), {.mostEntries = 2}},
    };
    int writes = 0;
    for (const auto& [what, archive, limits] : bombs) {
        // The gate returns true, so a premature write would go through and be counted instead of
        // being mistaken for a refusal.
        Files::sharedInstance().setWriteGate([&writes] { return ++writes > 0; });
        EXPECT_EQ(extract(archive, limits), Unzipped::Damaged) << what;
        // The gate holds a reference to the local counter and sits on a shared object, so it has
        // to be cleared before the counter goes out of scope.
        Files::sharedInstance().setWriteGate(nullptr);
        EXPECT_EQ(writes, 0) << what;
        EXPECT_EQ(sandbox.dataFiles(), old) << what;
    }
    // Under every cap the same kinds of archive unpack.
    EXPECT_EQ(extract(zipOfZeros(1, 1 << 20)), Unzipped::Done);
    EXPECT_EQ(extract(zipBytes({{"a", noise(kKilobytes600)}}, 0), {.mostBytes = 1 << 20}), Unzipped::Done);
}

TEST_F(Archive, AnEntryOfAnotherKindRefusesTheArchiveBeforeAnythingIsWritten) {
    const ArchiveKind pictures{.admits = [](const std::string& name) { return name.ends_with(".png"); }};
    int writes = 0;
    Files::sharedInstance().setWriteGate([&writes] { return ++writes > 0; });
    // "ui/b.png/" ends in a slash and so does not count as a picture. The admitted ui/a.png
    // precedes the bad name in each archive, yet must not be written.
    for (const char* name : {"data.db", "server/worlds.db", "ui/b.png/", "ui\\pets\\c.db"}) {
        EXPECT_EQ(extract(zipBytes({{"ui/a.png", "new picture"}, {name, "evil"}}), {}, pictures), Unzipped::Refused)
            << name;
    }
    Files::sharedInstance().setWriteGate(nullptr);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(sandbox.dataFiles(), old);
    EXPECT_EQ(extract(zipBytes({{"ui\\a.png", "new picture"}}), {}, pictures), Unzipped::Done);
}

TEST_F(Archive, AFolderThatItReplacesHoldsOnlyWhatTheLastArchiveListed) {
    // Takes over the admit-anything rule and adds the replacing of the folder, so what differs
    // from the other tests is the removal alone.
    const ArchiveKind replacing{.admits = anyName.admits, .replacesFolder = true};
    sandbox.addToData("beside/kept.db", "not below the destination");
    ASSERT_EQ(
        extract(zipBytes({{"ui/", ""}, {"ui/pets/b.png", "new picture"}, {"map/a.tmx", "new map"}}), {}, replacing),
        Unzipped::Done);
    EXPECT_EQ(sandbox.dataFiles(), (Contents{{"beside/kept.db", "not below the destination"},
                                             {"game/map/a.tmx", "new map"},
                                             {"game/ui/pets/b.png", "new picture"}}));

    // The next, under other names, leaves nothing of the first: no file, and no folder that only held its files.
    ASSERT_EQ(extract(zipBytes({{"c.png", "another"}}), {}, replacing), Unzipped::Done);
    EXPECT_EQ(sandbox.dataFiles(),
              (Contents{{"beside/kept.db", "not below the destination"}, {"game/c.png", "another"}}));
    EXPECT_FALSE(fs::exists(sandbox.dataPath() + "game/ui"));
    EXPECT_FALSE(fs::exists(sandbox.dataPath() + "game/map"));

    // A refused or damaged archive removes nothing either.
    EXPECT_EQ(extract(zipBytes({{"../d.png", ""}}), {}, replacing), Unzipped::Damaged);
    // The two are beside/kept.db and game/c.png.
    EXPECT_EQ(sandbox.dataFiles().size(), 2);
}

TEST_F(Archive, InstallsOffTheMainThreadAndRemovesTheArchiveEitherWay) {
    const std::string archivePath = sandbox.dataPath() + "update.zip";
    // The archive is written anew for each run, since an install removes it. Progress is sampled
    // before the outcome is asked for, so there is at least one sample, and the samples must not
    // go backwards. The archive has to be gone as soon as the outcome is known, while the
    // installer still exists.
    const auto install = [&](const std::string& archive) {
        sandbox.addToData("update.zip", archive);
        QNZipInstall installing(archivePath, sandbox.dataPath() + "game/", anyName);
        std::vector<float> progress;
        EXPECT_TRUE(waitUntil([&] {
            progress.push_back(installing.progress());
            return installing.outcome().has_value();
        }));
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        EXPECT_FALSE(fs::exists(archivePath));
        return std::pair(*installing.outcome(), installing.progress());
    };

    EXPECT_EQ(install(zipOfZeros(3, 1 << 20)), std::pair(Unzipped::Damaged, 0.0f));
    EXPECT_EQ(sandbox.dataFiles(), old);
    EXPECT_EQ(install(zipBytes(update)), std::pair(Unzipped::Done, 1.0f));
    EXPECT_EQ(sandbox.dataFiles(), updated);
}

TEST_F(Archive, AnInstallThatIsStoppedLeavesNothingBehind) {
    ZipEntries large;
    // Fifty entries of 1 MiB of noise, stored unpacked, give the worker enough to do that the
    // installer below is destroyed while it is likely still busy.
    for (int entry = 0; entry < 50; ++entry) large.emplace_back("big/" + std::to_string(entry), noise(1 << 20, entry));
    sandbox.addToData("update.zip", zipBytes(large, 0));
    { const QNZipInstall installing(sandbox.dataPath() + "update.zip", sandbox.dataPath() + "game/", anyName); }
    // The archive lay in the data folder as well, so equality with the old files also shows that
    // it was removed by the time the destructor returned.
    EXPECT_EQ(sandbox.dataFiles(), old);
}

TEST_F(Archive, AFailureOfAnyWriteChangesNothing) {
    const std::string archive = zipBytes(update);
    int step = 1;
    Unzipped outcome{};
    // Makes the first write fail, then the second, and so on, until the failing step lies past the
    // last write and the extraction succeeds.
    for (failWrite(step); (outcome = extract(archive)) != Unzipped::Done; failWrite(++step)) {
        ASSERT_EQ(outcome, Unzipped::Unwritable) << step;
        ASSERT_EQ(sandbox.dataFiles(), old) << step;
        ASSERT_LT(step, 100);
        // The comparison above sees files, not folders. Folders left from a failed round would
        // spare the next one their creation and shift the count of steps.
        fs::remove_all(sandbox.dataPath() + "game/ui");
    }
    // The loop ends one past the last step that can fail. The folders are ui and ui/pets, as map
    // exists already: 2 + 3 * 3 = 11.
    EXPECT_EQ(step - 1, 11) << "two folders, and three steps for each of three files";
    EXPECT_EQ(sandbox.dataFiles(), updated);
}

}  // namespace
}  // namespace qan::test
