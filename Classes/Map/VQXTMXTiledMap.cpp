/*
 * Builds a node tree from a loaded map description: first the picture sheet, then a child for each
 * visible layer. Any step that fails makes init fail, so a map is never left half built in use.
 */
#include "Map/VQXTMXTiledMap.h"

#include <algorithm>

#include "Map/VQXTMXLayer.h"
#include "render/FrameCache.h"

namespace qan {

bool VQXTMXTiledMap::init() {
    if (!m_info) return false;
    const std::string sheet = m_info->properties.getString("plist1");
    // Comes before the layers, whose sprites take their pictures from this sheet.
    if (!sheet.empty() && !FrameCache::sharedInstance().addSheet(sheet)) return false;
    return buildWithMapInfo();
}

/// The layers that the file hides are left out, and the others numbered without a gap.
bool VQXTMXTiledMap::buildWithMapInfo() {
    int index = 0;
    for (const TileLayerInfo& layerInfo : m_info->layers) {
        if (!layerInfo.visible) continue;
        const auto* layer = addChild(parseLayer(layerInfo), index, index);
        if (!layer) return false;
        // Grows to the widest and the tallest layer; the offsets of layers do not count.
        setSize({std::max(size().width, layer->size().width), std::max(size().height, layer->size().height)});
        ++index;
    }
    return true;
}

VQXTMXLayer* VQXTMXTiledMap::parseLayer(const TileLayerInfo& layerInfo) {
    return create<VQXTMXLayer>(layerInfo, *m_info, m_hidden);
}

std::vector<VQXTMXLayer*> VQXTMXTiledMap::layers() const {
    std::vector<VQXTMXLayer*> found;
    for (Node* child : children()) {
        if (auto* layer = dynamic_cast<VQXTMXLayer*>(child)) found.push_back(layer);
    }
    return found;
}

}  // namespace qan
