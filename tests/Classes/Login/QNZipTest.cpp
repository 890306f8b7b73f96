#include "Login/QNZip.h"

#include "io/Files.h"
#include "support/Sandbox.h"
#include "support/ZipBytes.h"

namespace qan::test {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

/// Archives are extracted into "game" below the data folder, so that an entry that escapes is seen too.
class Archive : public testing::Test {
protected:
    Archive() {
        for (const auto& [name, bytes] : old) sandbox.addToData(name, bytes);
    }

    bool extract(const std::string& archive) const {
        sandbox.addToPackage("update.zip", archive);
        QNZip zip;
        return zip.unzipOpenFile(*Files::sharedInstance().resolve("update.zip")) &&
               zip.unzipFileToAndOverWrite(sandbox.dataPath() + "game/");
    }

    Sandbox sandbox;
    const Contents old{{"game/data.db", "old rows"}, {"game/map/a.tmx", "old map"}};
    const ZipEntries update{{"data.db", "new rows"}, {"ui/pets/b.png", "new picture"}, {"map/a.tmx", "new map"}};
    const Contents updated{
        {"game/data.db", "new rows"}, {"game/map/a.tmx", "new map"}, {"game/ui/pets/b.png", "new picture"}};
};

TEST_F(Archive, MakesFoldersForEitherSeparatorAndReplacesFiles) {
    const std::string large(200'000, 'x');
    ASSERT_TRUE(extract(zipBytes({{"empty/", ""}, {"a\\b\\c..d", large}, {"data.db", ""}})));

    EXPECT_EQ(sandbox.dataFiles(),
              (Contents{{"game/a/b/c..d", large}, {"game/data.db", ""}, {"game/map/a.tmx", "old map"}}));
    const fs::file_status folder = fs::status(sandbox.dataPath() + "game/empty");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(folder.permissions() & (fs::perms::others_write | fs::perms::group_write), fs::perms::none);
}

TEST_F(Archive, OneHostileEntryChangesNothing) {
    for (const std::string& name :
         std::vector<std::string>{"../evil", "..\\evil", "map/../../evil", "map\\..\\..\\evil", "..",
                                  sandbox.dataPath() + "evil", "\\evil", "map", "map/a.tmx/inside"}) {
        EXPECT_FALSE(extract(zipBytes({{"data.db", "new rows"}, {name, "evil"}}))) << name;
        EXPECT_EQ(sandbox.dataFiles(), old) << name;
    }
}

TEST_F(Archive, DamageChangesNothing) {
    std::string wrongByte = zipBytes(update, 0);
    wrongByte[wrongByte.find("new map")] = 'N';
    const std::string whole = zipBytes(update);
    std::string wrongSize = whole;
    const size_t sizeField = 24;
    ++wrongSize[wrongSize.rfind("PK\1\2") + sizeField];
    ++wrongSize[wrongSize.rfind("PK\3\4") + sizeField - 2];

    for (const std::string& archive :
         {wrongByte, wrongSize, whole.substr(0, whole.size() / 2), std::string("<html>")}) {
        EXPECT_FALSE(extract(archive));
        EXPECT_EQ(sandbox.dataFiles(), old);
    }
}

TEST_F(Archive, AFailureOfAnyWriteChangesNothing) {
    const std::string archive = zipBytes(update);
    int step = 1;
    for (failWrite(step); !extract(archive); failWrite(++step)) {
        ASSERT_EQ(sandbox.dataFiles(), old) << step;
        ASSERT_LT(step, 100);
        fs::remove_all(sandbox.dataPath() + "game/ui");
    }
    EXPECT_EQ(step - 1, 11) << "two folders, and three steps for each of three files";
    EXPECT_EQ(sandbox.dataFiles(), updated);
}

}  // namespace
}  // namespace qan::test
