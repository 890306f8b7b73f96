/*
 * Turns the cells of one map layer into child sprites. The constructor places and sizes the node,
 * then walks the cells; the first one that cannot be made clears m_complete and ends the walk,
 * which init later reports as failure.
 */
#include "Map/VQXTMXLayer.h"

#include "core/Log.h"
#include "io/TileMapInfo.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

// Turns an offset in tiles into points, with y negated as rows count downwards: (2, 3) with tiles
// of 32 by 32 gives (64, -96) on an orthogonal map. A hexagonal map gets no offset.
Vec2 calculateLayerOffset(const TileLayerInfo& layer, const TileMapInfo& map) {
    const Vec2 offset(layer.offsetX, layer.offsetY);
    const Size tile(map.tileWidth, map.tileHeight);
    switch (map.orientation) {
        case TileOrientation::Orthogonal: return {offset.x * tile.width, -offset.y * tile.height};
        case TileOrientation::Isometric:
            return {tile.width / 2 * (offset.x - offset.y), tile.height / 2 * (-offset.x - offset.y)};
        case TileOrientation::Hexagonal: break;
    }
    return {};
}

void applyFlips(Sprite& tile, uint32_t cell) {
    const bool horizontal = cell & kTileFlippedHorizontally;
    const bool vertical = cell & kTileFlippedVertically;
    if (!(cell & kTileFlippedDiagonally)) {
        tile.setFlipX(horizontal);
        tile.setFlipY(vertical);
        return;
    }
    // A quarter turn about the middle, which swaps the sides.
    tile.setAnchor(kAnchorCenter);
    // The position was the lower left corner. A 40 by 20 sprite covers 20 by 40 once turned, so
    // its middle lies (10, 20) from there.
    tile.setPosition(tile.position() + Vec2(tile.size().height, tile.size().width) / 2);
    tile.setRotation(horizontal ? 90 : 270);
    // One flip alone needs just the turn; both or neither also need a mirroring.
    tile.setFlipX(horizontal == vertical);
}

}  // namespace

VQXTMXLayer::VQXTMXLayer(const TileLayerInfo& layer, const TileMapInfo& map, bool hidden)
    : m_layerName(layer.name),
      m_mapTileSize(map.tileWidth, map.tileHeight),
      m_layerHeight(layer.height),
      m_opacity(hidden ? 0 : layer.opacity) {
    setPosition(calculateLayerOffset(layer, map));
    setSize({m_mapTileSize.width * layer.width, m_mapTileSize.height * layer.height});
    setupTiles(layer, map);
}

Vec2 VQXTMXLayer::positionAt(int column, int row) const {
    // In a layer 10 rows high, row 0 becomes 9.
    return m_mapTileSize.at({column, m_layerHeight - row - 1});
}

void VQXTMXLayer::setupTiles(const TileLayerInfo& layer, const TileMapInfo& map) {
    for (int index = 0; index < std::ssize(layer.cells) && m_complete; ++index) {
        if (layer.cells[index] == 0) continue;
        // With a width of 10, index 23 is column 3, row 2.
        m_complete = appendTileForGID(layer.cells[index], index % layer.width, index / layer.width, map);
    }
}

bool VQXTMXLayer::appendTileForGID(uint32_t gid, int column, int row, const TileMapInfo& map) {
    const TileSetInfo* tileSet = map.tileSetOf(gid);
    if (!tileSet) {
        log::error("Tile {} of the layer {} has no tile set", gid & kTileIdMask, m_layerName);
        return false;
    }
    // Without a slash, rfind gives npos, which wraps to 0 with the 1 added, and the whole name is
    // kept.
    const std::string fileName = tileSet->image.substr(tileSet->image.rfind('/') + 1);
    auto* tile = addChild(create<Sprite>(fileName));
    if (!tile) return false;
    setupTileSprite(*tile, column, row, gid, Vec2(tileSet->offsetX, tileSet->offsetY));
    return true;
}

void VQXTMXLayer::setupTileSprite(Sprite& sprite, int column, int row, uint32_t gid, Vec2 offset) const {
    sprite.setAnchor({0, 0});
    sprite.setPosition(positionAt(column, row) - offset);
    sprite.setOpacity(m_opacity);
    // Must follow the anchor and position, which a diagonal flip replaces.
    applyFlips(sprite, gid);
}

}  // namespace qan
