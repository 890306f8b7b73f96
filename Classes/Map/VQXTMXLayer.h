#pragma once

#include <string>

#include "scene/Node.h"

namespace qan {

struct TileLayerInfo;
struct TileMapInfo;

/// One layer of a tile map. Its children are its tiles, a sprite each, row by row from the top left.
class VQXTMXLayer : public Node {
public:
    /// Hidden tiles are wholly transparent. `create` gives null when a tile has no tile set or no picture.
    VQXTMXLayer(const TileLayerInfo& layer, const TileMapInfo& map, bool hidden);

    bool init() override { return m_complete; }

    const std::string& layerName() const { return m_layerName; }

private:
    bool appendTile(uint32_t cell, Vec2 corner, const TileMapInfo& map, uint8_t opacity);

    std::string m_layerName;
    bool m_complete = true;
};

}  // namespace qan
