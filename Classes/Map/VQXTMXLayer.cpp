#include "Map/VQXTMXLayer.h"

#include "core/Log.h"
#include "io/TileMapInfo.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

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
    tile.setPosition(tile.position() + Vec2(tile.size().height, tile.size().width) / 2);
    tile.setRotation(horizontal ? 90 : 270);
    tile.setFlipX(horizontal == vertical);
}

}  // namespace

VQXTMXLayer::VQXTMXLayer(const TileLayerInfo& layer, const TileMapInfo& map, bool hidden) : m_layerName(layer.name) {
    const Size tile(map.tileWidth, map.tileHeight);
    setPosition(calculateLayerOffset(layer, map));
    setSize({tile.width * layer.width, tile.height * layer.height});
    for (int index = 0; index < std::ssize(layer.cells) && m_complete; ++index) {
        if (layer.cells[index] == 0) continue;
        const Vec2 corner = tile.at({index % layer.width, layer.height - index / layer.width - 1});
        m_complete = appendTile(layer.cells[index], corner, map, hidden ? 0 : layer.opacity);
    }
}

bool VQXTMXLayer::appendTile(uint32_t cell, Vec2 corner, const TileMapInfo& map, uint8_t opacity) {
    const TileSetInfo* tileSet = map.tileSetOf(cell);
    if (!tileSet) {
        log::error("Tile {} of the layer {} has no tile set", cell & kTileIdMask, m_layerName);
        return false;
    }
    const std::string fileName = tileSet->image.substr(tileSet->image.rfind('/') + 1);
    auto* tile = addChild(create<Sprite>(fileName));
    if (!tile) return false;
    tile->setAnchor({0, 0});
    tile->setPosition(corner - Vec2(tileSet->offsetX, tileSet->offsetY));
    tile->setOpacity(opacity);
    applyFlips(*tile, cell);
    return true;
}

}  // namespace qan
