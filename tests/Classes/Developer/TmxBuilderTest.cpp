/*
 * Checks how tile maps are made from a sprite sheet and fitted to one, with text going in and text
 * coming out. sheetOf writes a small sheet as a property list that gives the size of each frame,
 * and the results are searched for the pieces of XML that matter. The frame decides the size and
 * the offset of its tileset, both in a new map and in a fitted one.
 */
#include "Developer/TmxBuilder.h"

#include <gmock/gmock.h>

#include "io/Plist.h"

namespace qan {
namespace {

using testing::HasSubstr;
using testing::Not;

Plist sheetOf(const std::vector<std::pair<std::string, std::string>>& frames) {
    std::string xml = R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>)";
    for (const auto& [name, size] : frames) {
        xml += "<key>" + name + "</key><dict><key>sourceSize</key><string>" + size + "</string></dict>";
    }
    xml += "</dict></dict></plist>";
    return *Plist::parse(xml);
}

TEST(TmxBuilder, TilesetNamesDropTheSheetsLettersAndTheEndingWhateverTheLength) {
    // Seven letters go from the front and four from the end, so the 16 letters of this name leave
    // 5.
    EXPECT_EQ(tilesetName("scene10grass.png"), "grass");
    EXPECT_EQ(tilesetName("scene10.png"), "") << "eleven letters leave no name";
    EXPECT_EQ(tilesetName("short.png"), "");
    EXPECT_EQ(tilesetName(""), "");
    const std::string longName = "scene10" + std::string(90, 'x') + ".png";
    EXPECT_EQ(tilesetName(longName), std::string(90, 'x'));
}

TEST(TmxBuilder, AMapNamesATilesetForEachFrameStoodOnItsLowestRow) {
    const Plist sheet = sheetOf({{"scene10grass.png", "{25,25}"}, {"scene10tree.png", "{50,75.6}"}});
    const std::string map = buildTileMap(sheet, "map/scene10.plist", "map/scene10.png");
    EXPECT_THAT(map, HasSubstr(R"(<map version="1.0" orientation="orthogonal" width="40" height="40")"));
    EXPECT_THAT(map, HasSubstr(R"(<property name="gidcount" value="2"/>)"));
    // Sizes are cut to whole numbers, 75.6 to 75, and the offset below is the height less 25: 75 -
    // 25 = 50.
    EXPECT_THAT(map, HasSubstr(R"(<tileset firstgid="2" name="tree" tilewidth="50" tileheight="75">)"));
    EXPECT_THAT(map, HasSubstr(R"(<tileoffset x="0" y="50"/>)"));
    EXPECT_THAT(map, HasSubstr(R"(<image source="scene10tree.png" width="50" height="75"/>)"));
}

TEST(TmxBuilder, FittingAMapResizesTheSheetsTilesetsAndDropsTheOthers) {
    // The sheet holds only the rock, so the tileset of the other image has to go. The rock's width
    // and offset in the map differ from the sheet and its tileheight is absent, so values must be
    // both replaced and added; a height of 60 gives the offset 35.
    const Plist sheet = sheetOf({{"scene1_rock.png", "{25,60}"}});
    const std::string map = R"(<?xml version="1.0"?><map width="40"><properties/>)"
                            R"(<tileset firstgid="1" name="gone"><image source="scene1_gone.png"/></tileset>)"
                            R"(<tileset firstgid="2" name="rock" tilewidth="1"><tileoffset x="3" y="3"/>)"
                            R"(<image source="scene1_rock.png" width="1" height="1"/></tileset></map>)";
    const auto fitted = fitTileMap(map, sheet);
    ASSERT_TRUE(fitted);
    EXPECT_THAT(*fitted, Not(HasSubstr("gone")));
    EXPECT_THAT(*fitted, HasSubstr(R"(tilewidth="25" tileheight="60")"));
    EXPECT_THAT(*fitted, HasSubstr(R"(<tileoffset x="0" y="35"/>)"));
    EXPECT_THAT(*fitted, HasSubstr("<properties/>"));

    const std::string bare = R"(<map width="40"><properties/></map>)";
    EXPECT_THAT(fitTileMap(bare, sheet),
                testing::Optional(testing::AllOf(HasSubstr("<properties/>"), Not(HasSubstr("tileset")))))
        << "a map without tilesets stays";
    EXPECT_EQ(fitTileMap("not a map", sheet), std::nullopt);
}

}  // namespace
}  // namespace qan
