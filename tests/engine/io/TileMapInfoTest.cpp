/*
 * Parses small map documents given as strings and checks the cells, tile sets, layers and objects
 * that come out. mapWithData wraps a data element in a 2 by 2 layer and passes it to mapOf, which
 * puts it in a 2 by 2 map of 25-unit tiles, so a test spells out just the part it is about. A
 * refused map comes back as an empty optional.
 */
#include "io/TileMapInfo.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

std::optional<TileMapInfo> mapOf(const std::string& inside) {
    return TileMapInfo::parse(R"(<map width="2" height="2" tilewidth="25" tileheight="25">)" + inside + "</map>");
}

std::optional<TileMapInfo> mapWithData(const std::string& data) {
    return mapOf(R"(<layer width="2" height="2">)" + data + "</layer>");
}

TEST(TileMapInfo, EveryEncodingGivesTheSameCells) {
    // The id 2147483650 is 2 to the 31st plus 2: the top bit is the horizontal flip, the rest is
    // tile 2. It does not fit a signed 32-bit integer, so a reader of cells must go through an
    // unsigned type.
    for (const char* data : {
             "<data encoding='csv'>\n1,0,\n2147483650,300\n</data>",
             "<data><tile gid='1'/><tile/><tile gid='2147483650'/><tile gid='300'/></data>",
             "<data encoding='base64'>\n AQAAAAAAAAACAACALAEAAA==\n</data>",
             "<data encoding='base64' compression='zlib'>eJxjZIAAJgaGBh1GBgYAA2MAsQ==</data>",
             "<data encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkgAAmBoYGHUYGBgCaFzZaEAAAAA==</data>",
         }) {
        const auto map = mapWithData(data);
        ASSERT_TRUE(map) << data;
        EXPECT_THAT(map->layers.at(0).cells, ElementsAre(1, 0, 2 | kTileFlippedHorizontally, 300)) << data;
    }
}

TEST(TileMapInfo, RefusesALayerWhoseCellsDoNotFillIt) {
    for (const char* data : {
             "",
             "<data encoding='csv'/>",
             "<data encoding='csv'>1,2,3</data>",
             "<data encoding='csv'>1,2,x,4</data>",
             "<data encoding='base64' compression='zlib'>eJxjZIAAJgaGBh1GBgY=</data>",
             "<data encoding='base64' compression='zlib'>eJxjZIAAJgaGBh1GBgbGAeYDAKqKBjE=</data>",
         }) {
        EXPECT_FALSE(mapWithData(data)) << data;
    }
    // 65536 times 65536 is 2 to the 32nd, which wraps to 0 in 32 bits. Counted that way, the empty
    // data would seem to fill the layer.
    EXPECT_FALSE(mapOf("<layer width='65536' height='65536'><data/></layer>"));
}

TEST(TileMapInfo, ReadsTileSetsLayersAndObjectsWithYUpwards) {
    const auto map = mapOf(R"(
        <properties><property name="plist1" value="map/scene1.plist"/></properties>
        <tileset firstgid="1"><image source="grass.png"/></tileset>
        <tileset firstgid="5"><tileoffset x="4" y="-8"/><image source="art/tree.png"/></tileset>
        <layer name="b" width="1" height="1" visible="0" opacity="0.5"><data encoding="csv">5</data></layer>
        <objectgroup name="event"><object id="17" type="2" x="25" y="5" width="20" height="10">
            <properties><property name="id" value="3"/></properties></object></objectgroup>)");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->properties.getString("plist1"), "map/scene1.plist");
    // Without its flip flag the cell is 4, the last id before the second set starts at 5.
    EXPECT_EQ(map->tileSetOf(4 | kTileFlippedDiagonally)->image, "grass.png");
    EXPECT_EQ(map->tileSetOf(5)->offsetY, -8);
    EXPECT_EQ(map->tileSetOf(0), nullptr);
    EXPECT_FALSE(map->layers.at(0).visible);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(map->layers.at(0).opacity, 128);

    const TileObject& place = map->objects("event").at(0);
    // The file measures y down from the top edge to the object's top. The map is 2 * 25 = 50 high,
    // so the object's lower edge lies at 50 - 5 - 10 = 35.
    EXPECT_EQ(place.getInt("y"), 35);
    EXPECT_EQ(place.getInt("type"), 2);
    EXPECT_EQ(place.getInt("id"), 3) << "a property hides the editor's own attribute";
    EXPECT_TRUE(map->objects("road").empty());
}

}  // namespace
}  // namespace qan::test
