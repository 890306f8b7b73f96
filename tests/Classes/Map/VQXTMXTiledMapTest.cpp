/*
 * Builds tiled maps from descriptions made in memory and checks the sprites that result: where
 * they stand, how they are turned or mirrored, and how opaque they are. The fixture supplies a
 * layer of 3 by 2 cells and two tile sets, one of them with an offset, and the tests vary the
 * cells and the layer's settings. A last case checks that a missing picture makes the whole
 * creation fail.
 */
#include "Map/VQXTMXTiledMap.h"

#include "Map/VQXTMXLayer.h"
#include "scene/Sprite.h"
#include "support/WidgetTest.h"

namespace qan::test {
namespace {

class TiledMap : public WidgetTest {
protected:
    /// 3 x 2 tiles of 64 points. The picture of tile 1 is 76 x 84, and tile 2 is offset by (4, 8).
    static TileMapInfo infoOf(std::vector<uint32_t> cells) {
        TileMapInfo info;
        info.tileWidth = info.tileHeight = 64;
        info.properties.values["plist1"] = "map/tiles.plist";
        // The first number is the id at which a set begins, so cell value 1 uses the first set and
        // 2 the second.
        info.tileSets = {{1, "../art/tile_camp.png"}, {2, "tile_camp.png", 4, 8}};
        TileLayerInfo& layer = info.layers.emplace_back();
        layer.width = 3;
        layer.height = 2;
        layer.cells = std::move(cells);
        return info;
    }
    // Counts sprites, not cells: an empty cell has none. In the first test, index 2 is therefore
    // the tile in the sixth cell. The cast to a reference throws if the child is no Sprite.
    static Sprite& tile(const VQXTMXTiledMap& map, size_t index) {
        return dynamic_cast<Sprite&>(*map.layers().at(0)->children().at(index));
    }
};

TEST_F(TiledMap, BuildsASpriteForEachTileOfTheVisibleLayers) {
    TileMapInfo info = infoOf({1, 0, 1, 0, 0, 2});
    info.layers[0].opacity = 200;
    info.layers[0].offsetX = 2;
    info.layers[0].offsetY = 1;
    // Puts a copy in front and hides it, so the visible layer is the second in the file. It must
    // still be the sole layer built, with z-order 0.
    info.layers.insert(info.layers.begin(), info.layers[0]);
    info.layers[0].visible = false;

    const RefPtr<VQXTMXTiledMap> map = create<VQXTMXTiledMap>(info, false);
    ASSERT_EQ(map->layers().size(), 1u);
    EXPECT_EQ(map->layers()[0]->zOrder(), 0);
    // The layer's offset counts in tiles and runs downwards: 2 * 64 = 128 to the right and 1 * 64
    // = 64 down.
    EXPECT_EQ(map->layers()[0]->position(), Vec2(128, -64));
    EXPECT_EQ(map->size(), Size(192, 128));
    EXPECT_EQ(tile(*map, 0).position(), Vec2(0, 64));
    EXPECT_EQ(tile(*map, 1).position(), Vec2(128, 64));
    // The sixth cell is the third in the lower row, at (128, 0). The offset of its set, (4, 8), is
    // subtracted, which gives (124, -8).
    EXPECT_EQ(tile(*map, 2).position(), Vec2(124, -8));
    EXPECT_EQ(tile(*map, 0).opacity(), 200);
    EXPECT_EQ(tile(*create<VQXTMXTiledMap>(info, true), 0).opacity(), 0);
}

TEST_F(TiledMap, TurnsAndMirrorsTilesByTheirFlags) {
    constexpr uint32_t kH = kTileFlippedHorizontally, kV = kTileFlippedVertically, kD = kTileFlippedDiagonally;
    const RefPtr<VQXTMXTiledMap> map =
        create<VQXTMXTiledMap>(infoOf({1 | kD, 1 | kD | kH, 1 | kD | kV, 1 | kD | kH | kV, 1 | kH, 1 | kV}), false);
    // Rotation, mirrored in x, mirrored in y, in the order of the cells above. A diagonal flip
    // becomes a quarter turn, with a mirroring in x where the turn alone is not enough.
    const std::tuple<float, bool, bool> expected[] = {{270, true, false}, {90, false, false}, {270, false, false},
                                                      {90, true, false},  {0, true, false},   {0, false, true}};
    for (size_t index = 0; index < std::size(expected); ++index) {
        const Sprite& sprite = tile(*map, index);
        EXPECT_EQ(std::tuple(sprite.rotation(), sprite.isFlippedX(), sprite.isFlippedY()), expected[index]) << index;
    }
    // A turned tile is placed by its centre. The picture of 76 x 84 covers 84 x 76 once turned, so
    // its centre lies 42 to the right of the cell's corner at (0, 64) and 38 above it.
    EXPECT_EQ(tile(*map, 0).position(), Vec2(42, 64 + 38));
}

TEST_F(TiledMap, FailsWithoutATilesPicture) {
    TileMapInfo info = infoOf({1, 0, 0, 0, 0, 0});
    info.tileSets[0].image = "absent.png";
    // The picture belongs to the tile that the first cell uses. Creation returns null instead of a
    // map with a gap, and the logged error names the file.
    EXPECT_EQ(create<VQXTMXTiledMap>(info, true), nullptr);
    EXPECT_THAT(m_errors.take(), testing::Contains(testing::HasSubstr("absent.png")));
}

}  // namespace
}  // namespace qan::test
