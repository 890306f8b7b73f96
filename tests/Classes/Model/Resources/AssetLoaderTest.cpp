/*
 * Checks how the loader gets from a texture's name to its sheet and image through
 * resource_list.json, whose parallel lists pair names with indexes. The first two tests write
 * their own index into a sandbox, and the last one uses the real package. The loader is a shared
 * instance, so a changed index needs a relaunch before getInstance() is asked again.
 */
#include "Resources/AssetLoader.h"

#include "io/Files.h"
#include "io/Plist.h"
#include "scene/Sprite.h"
#include "support/LoggedErrors.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

// Index "7" is given twice and the first file wins, so the board gets ui.plist and not copy.plist.
// The stray's "07" is not "7", and one unknown index voids the entire entry: its image stays empty
// too, although "1" is a known file.
TEST(AssetLoader, FindsSheetsByIndexAsText) {
    const Sandbox sandbox;
    sandbox.addToPackage("resource_list.json", R"({
        "file_name": ["ui.plist", "ui.png", "copy.plist", "ui.png"], "file_index": ["7", "1", "7", "2"],
        "texture_name": ["board", "stray"], "texture_plist": ["7", "07"], "texture_image": ["2", "1"]})");
    const AssetLoader& loader = AssetLoader::getInstance();

    EXPECT_EQ(loader.getTexturePlist("board"), "ui.plist");
    EXPECT_EQ(loader.getTextureImage("board"), "ui.png");
    EXPECT_EQ(loader.getTexturePlist("stray") + loader.getTextureImage("stray") + loader.getTexturePlist("none"), "");
    EXPECT_TRUE(loader.fileExists("ui.png"));
    EXPECT_FALSE(loader.fileExists("board"));
}

TEST(AssetLoader, ABrokenIndexLogsAnErrorAndKnowsNothing) {
    Sandbox sandbox;
    LoggedErrors errors;
    EXPECT_EQ(AssetLoader::createSprite("board"), nullptr) << "no index at all";
    // Covers cut text, a list at the top, nesting 5000 deep, lists of unequal length and values of
    // the wrong type.
    for (const std::string& index : std::vector<std::string>{
             "{", "[]", std::string(5000, '['), R"({"texture_name": ["board"], "texture_plist": []})",
             R"({"texture_name": ["board", {}], "texture_plist": [7, "7"], "file_name": {"a": 1}, "file_index": 3})"}) {
        sandbox.addToPackage("resource_list.json", index);
        sandbox.relaunch();
        // Drops the errors logged so far, so that the check below sees only those of this index.
        errors.take();
        EXPECT_EQ(AssetLoader::getInstance().getTexturePlist("board"), "");
        EXPECT_FALSE(errors.take().empty()) << index;
    }
}

TEST(AssetLoader, MakesSpritesOfThePackagesFilesAndFrames) {
    Files::sharedInstance().setPackageRoot(packageDir());
    LoggedErrors errors;
    EXPECT_NE(AssetLoader::getSpriteFrame("fonts/Font_UI.png"), nullptr);
    // A plain file was found above without creating the loader, so its index has not been read
    // yet.
    EXPECT_EQ(AssetLoader::existingInstance(), nullptr) << "an update may still bring a new index";

    const Sprite* board = AssetLoader::createSprite("ui_board1.png");
    ASSERT_NE(board, nullptr);
    const auto sheet = Plist::load(AssetLoader::getInstance().getTexturePlist("ui_board1.png"));
    // The width comes from the frame's entry in the sheet, which shows that the sprite is cut to
    // its frame.
    EXPECT_EQ(board->size().width, sheet.value()["frames"]["ui_board1.png"]["width"].asFloat());
    EXPECT_TRUE(errors.take().empty());
}

}  // namespace
}  // namespace qan::test
