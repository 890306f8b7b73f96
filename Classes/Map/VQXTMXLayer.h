#pragma once

#include <string>

#include "scene/Node.h"

namespace qan {

class Sprite;
struct TileLayerInfo;
struct TileMapInfo;

/// One layer of a tile map. Its children are its tiles, a sprite each, row by row from the top left.
class VQXTMXLayer : public Node {
public:
    /// Hidden tiles are wholly transparent. `create` gives null when a tile has no tile set or no picture.
    VQXTMXLayer(const TileLayerInfo& layer, const TileMapInfo& map, bool hidden);

    bool init() override { return m_complete; }

    const std::string& layerName() const { return m_layerName; }
    /// The lower left corner of a tile, whose row counts from the top.
    Vec2 positionAt(int column, int row) const;

private:
    void setupTiles(const TileLayerInfo& layer, const TileMapInfo& map);
    bool appendTileForGID(uint32_t gid, int column, int row, const TileMapInfo& map);
    void setupTileSprite(Sprite& sprite, int column, int row, uint32_t gid, Vec2 offset) const;

    std::string m_layerName;
    Size m_mapTileSize;
    int m_layerHeight;
    uint8_t m_opacity;
    bool m_complete = true;
};

}  // namespace qan
