#pragma once

#include <optional>
#include <vector>

#include "io/TileMapInfo.h"
#include "scene/Node.h"

namespace qan {

class VQXTMXLayer;

/// A tile map whose tiles are sprites, so that each can be faded or moved alone. Every tile set stands for one
/// picture of the sheet that the map's property "plist1" names. The visible layers are children, at z 0, 1, 2...
class VQXTMXTiledMap : public Node {
public:
    /// A hidden map's tiles are wholly transparent. `create` gives null when the file or a picture cannot be read.
    VQXTMXTiledMap(const std::string& file, bool hidden) : VQXTMXTiledMap(TileMapInfo::load(file), hidden) {}
    VQXTMXTiledMap(std::optional<TileMapInfo> info, bool hidden) : m_info(std::move(info)), m_hidden(hidden) {}

    bool init() override;

    const TileMapInfo& info() const { return *m_info; }
    /// From the bottom up.
    std::vector<VQXTMXLayer*> layers() const;

private:
    bool buildWithMapInfo();
    VQXTMXLayer* parseLayer(const TileLayerInfo& layerInfo);

    std::optional<TileMapInfo> m_info;
    bool m_hidden;
};

}  // namespace qan
